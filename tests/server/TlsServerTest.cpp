// The tests of refused certificates would pass whatever the app did if these instruments were broken.
#include "support/TlsServer.h"

#include "support/TlsClient.h"

namespace pemby {
namespace {

int PortOf(const TlsServer& server) {
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

TEST(TlsServer, TellsARequestFromAMereHandshake) {
    const TestCertificates& made = TestCertificates::Get();
    for (const auto* bad : {&made.expired, &made.wrongHost, &made.selfSigned, &made.untrusted}) {
        TlsServer server(*bad);
        EXPECT_EQ(TlsClient(PortOf(server), made.caFile).Get("/").status, 0);
        server.Stop();
        EXPECT_FALSE(server.AnyRequestByteArrived());
    }
    for (const auto* good : {&made.leaf, &made.otherKey}) {
        const TlsServer server(*good);
        EXPECT_EQ(TlsClient(PortOf(server), made.caFile).Get("/").status, 404);
        EXPECT_TRUE(server.AnyRequestByteArrived());
    }
}

}  // namespace
}  // namespace pemby
