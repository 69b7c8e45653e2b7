#include "PostgresObjectList.h"

#include "SurveyRows.h"

#include <gtest/gtest.h>

namespace
{

using kareport::PostgresObjectList;

std::string rowsOf(const char *connection)
{
    PostgresObjectList list({QString::fromUtf8(connection), QStringLiteral("SELECT 1"), {}, {}}, survey::variables(),
                            {});
    return survey::rowsOf(list).join(u'\n').toStdString();
}

TEST(PostgresConnection, SaysWhatIsWrongWithoutAServer)
{
    struct Row
    {
        const char *connection;
        const char *expected;
        const char *reason;
    };
    const char *secret = "error a connection cannot contain \"password\": remove it, and put the password into your "
                         "password file (~/.pgpass) or into PGPASSWORD";
    const Row rows[] = {
        {"host=/nowhere dbname=survey",
         "error the server cannot be connected to: connection to server on socket \"/nowhere/.s.PGSQL.5432\" failed: No such file or directory",
         "no server"},
        {"host=/nowhere dbname=survey password=secret", secret, "a password"},
        {"postgresql://user:secret@localhost/survey", secret, "a password in an address"},
        {"host=/nowhere passfile=/tmp/x", "error a connection cannot contain \"passfile\"",
         "a password file that is not the user's own"},
        {"host=/nowhere sslpassword=x", "error a connection cannot contain \"sslpassword\"", "the password of a key"},
        {"survey", "error this is not a connection: missing \"=\" after \"survey\"", "a name alone"},
        {"hots=localhost", "error this is not a connection: invalid connection option \"hots\"", "a misspelt word"},
        {"service=nothing-of-that-name",
         "error the server cannot be connected to: definition of service \"nothing-of-that-name\" not found",
         "no service"},
    };
    for (const Row &row : rows) {
        const std::string read = rowsOf(row.connection);
        EXPECT_TRUE(read.starts_with(row.expected)) << row.reason << ": " << read;
        EXPECT_EQ(read.find("secret"), std::string::npos) << row.reason << ": a password is never shown";
    }
}

TEST(PostgresConnection, MessagesNameTheConnectionButNoPassword)
{
    const auto fileOf = [](const char *connection) {
        const PostgresObjectList list({QString::fromUtf8(connection), QString(), {}, {}}, survey::variables(), {});
        return list.error() ? list.error()->file.toStdString() : "no error";
    };
    EXPECT_EQ(fileOf("host=/nowhere  dbname=survey"), "host=/nowhere dbname=survey");
    EXPECT_EQ(fileOf("host=/nowhere password=secret"), "postgresql");
}

} // namespace
