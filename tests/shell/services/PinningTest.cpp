/*
 * Checks that a pinned request reaches only a server whose certificate passes the ordinary checks
 * and also carries the pinned key. The app pins a key when it starts, and CertPublicKey hands out
 * the handler that enforces it. Besides the failed request, the tests look at whether the server
 * received a single byte of it.
 */
#include "platform/core/Strings.h"
#include "shell/services/CertPublicKey.h"
#include "support/ServicesApp.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

const TestCertificates& Certificates() {
    return TestCertificates::Get();
}

// A null handler leaves the pin out, so only the ordinary certificate checks apply.
bool Reaches(const TlsServer& server, std::shared_ptr<const CertificateHandler> handler) {
    return WebRequest({.url = server.Url("/backend/upload/certifcheckimg.jpg"), .certificateHandler = handler})
        .Response()
        .Ok();
}

// These certificates are all made with the leaf's own key, so the pin would match. The refusal has
// to come from the chain, date or host check.
TEST(Pinning, ABadCertificateGetsNoByteOfAnyRequestEvenWithThePinnedKey) {
    for (const auto bad : {&TestCertificates::untrusted, &TestCertificates::expired, &TestCertificates::wrongHost,
                           &TestCertificates::selfSigned}) {
        ServicesApp app({.identity = Certificates().*bad});
        EXPECT_TRUE(app.Await([&] { app.net().DataLoadForm({.password = "secret"}, LDType::UserLogin); }).IsError());
        EXPECT_FALSE(Reaches(app.server, CertPublicKey::instance->GetHandler()));
        EXPECT_FALSE(app.server.AnyRequestByteArrived());
    }
}

TEST(Pinning, ATrustedCertificateWithAnotherKeyGetsNoPinnedRequestOnANewOrAReusedConnection) {
    ServicesApp app({.identity = Certificates().otherKey});
    EXPECT_TRUE(app.Logged("Error while Receiving: the server's certificate was refused"));
    EXPECT_FALSE(app.server.AnyRequestByteArrived());

    ASSERT_TRUE(Reaches(app.server, nullptr));
    ASSERT_TRUE(Reaches(app.server, nullptr));
    // The same client port proves that the connection was kept open. The pinned request that
    // follows must not slip through on it.
    ASSERT_EQ(app.server.Requests()[0].clientPort, app.server.Requests()[1].clientPort) << "connections are reused";
    EXPECT_FALSE(Reaches(app.server, CertPublicKey::instance->GetHandler()));
    EXPECT_EQ(app.server.Requests().size(), 2);

    app.Publish("1", "2", MakeZip({{"a", "a"}}));
    EXPECT_EQ(app.CheckPack("1"), "PRE_ERROR");
    // The version file is fetched without the pin, so it arrives; the pack download is the pinned
    // step that fails.
    EXPECT_TRUE(app.server.Requests().back().target.ends_with("VerConfig1.json"));
}

TEST(Pinning, ThePinAlsoHoldsAfterARedirect) {
    ServicesApp app;
    const TlsServer elsewhere(Certificates().otherKey);
    app.server.On("/backend/upload", {.status = 307, .headers = {{"Location", elsewhere.Url("/")}}});
    EXPECT_FALSE(Reaches(app.server, CertPublicKey::instance->GetHandler()));
    EXPECT_FALSE(elsewhere.AnyRequestByteArrived());
}

TEST(Pinning, AFailedProbePinsTheFallback) {
    const TempFolder pins;
    Files::Replace(pins / "pin.pem", Certificates().leaf.certificate);
    Files::Replace(pins / "pin_2020.pem", Certificates().otherKey.certificate);
    // Serving the leaf matches pin.pem. Serving the other key fails that probe, and the key from
    // pin_2020.pem beside it is pinned instead.
    for (const auto served : {&TestCertificates::leaf, &TestCertificates::otherKey}) {
        ServicesApp app({.identity = Certificates().*served, .pinFile = pins / "pin.pem"});
        app.Publish("1", "2", MakeZip({{"a", "a"}}));
        EXPECT_EQ(app.CheckPack("1"), "NEW_OK");
        // The lower-cased key shows that the comparison ignores the case of its digits.
        EXPECT_TRUE(
            Reaches(app.server, std::make_shared<CertPublicKeyHandler>(ToLower(CertPublicKey::instance->pubkey))));
    }
}

TEST(Pinning, WithoutAPinEveryPinnedRequestIsRefused) {
    ServicesApp app({.pinFile = "missing.pem"});
    EXPECT_FALSE(Reaches(app.server, CertPublicKey::instance->GetHandler()));
    EXPECT_FALSE(app.server.AnyRequestByteArrived());
}

}  // namespace
}  // namespace pemby
