// The sign-in answers: accepted, rejected, blocked, cancelled, empty and refused requests.
#include "BackofficeTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

struct SignInRow
{
    const char *query;
    int status;
    QByteArray body;
};

TEST_F(BackofficeServerTest, SignInAnswersEveryAccountState)
{
    startServer();
    const SignInRow rows[] = {
        /*0*/ {"usuario=10001&senha=demo&origem=ZIZO2", 200,
            R"({"id_cadastro":"501","nome_usuario":"Loja Demonstração","sitlog":"0","status":200})"_ba},
        /*1*/ {"usuario=10001&senha=errada&origem=ZIZO2", 200, R"({"status":401})"_ba},
        /*2*/ {"usuario=99999&senha=demo&origem=ZIZO2", 200, R"({"status":401})"_ba},
        /*3*/
        {"usuario=10002&senha=demo&origem=ZIZO2", 200,
            R"({"id_cadastro":"502","nome_usuario":"Loja Bloqueada","sitlog":"1","status":200})"_ba},
        /*4*/
        {"usuario=10003&senha=demo&origem=ZIZO2", 200,
            R"({"id_cadastro":"503","nome_usuario":"Loja Cancelada","sitlog":"2","status":200})"_ba},
        /*5*/ {"usuario=20004&senha=recusada&origem=ZIZO2", 200, R"({"status":403})"_ba},
        /*6*/ {"usuario=20005&senha=vazia&origem=ZIZO2", 200, ""_ba},
        // Percent-encoded UTF-8 and '+' for a blank, as PHP reads a query.
        /*7*/
        {"usuario=20006&senha=p%C3%A3o+de%20mel&origem=ZIZO2", 200,
            R"({"id_cadastro":"506","nome_usuario":"Padaria São João","sitlog":"","status":200})"_ba},
        // The user code is compared as typed: blanks are not removed.
        /*8*/ {"usuario=%2010001&senha=demo&origem=ZIZO2", 200, R"({"status":401})"_ba},
        /*9*/ {"usuario=10001&origem=ZIZO2", 400, "missing usuario or senha"_ba},
        /*10*/ {"", 400, "missing usuario or senha"_ba},
        /*11*/ {"usuario=%zz&senha=%&origem", 200, R"({"status":401})"_ba},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const Answer answer = get("/off/log_get.php?"_ba + rows[row].query);
        ASSERT_TRUE(answer.received);
        EXPECT_EQ(answer.status, rows[row].status);
        EXPECT_EQ(answer.body, rows[row].body);
    }
}

TEST_F(BackofficeServerTest, SignInJsonIsServedAsJson)
{
    startServer();
    const Answer answer = get("/off/log_get.php?usuario=10001&senha=demo&origem=ZIZO2");
    EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
}

TEST_F(BackofficeServerTest, ReachabilityProbeAnswers)
{
    startServer();
    const Answer answer = get("/web_control/sincronizar.php");
    ASSERT_TRUE(answer.received);
    EXPECT_EQ(answer.status, 200);
}

} // namespace
