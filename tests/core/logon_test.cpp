#include "app/foundation/core_hashes.h"
#include "app/foundation/core_logon.h"
#include "tests/support/scripted_random.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

#include <utility>

namespace qerl::test {
namespace {

struct Exchange {
    std::string name, password, salt, verifier, a, A, B, M1, M2;
};

/// A real server accepted these; M2 is its own proof. The last one's numbers have zeros at the top.
const Exchange kExchanges[] = {
    {.name = "NLSUSER",
     .password = "PASSWORD",
     .salt = Hex("4f39355dfc9d05a916bc1afafa409dd60c9d1752b6bce15ac47959016789fb42"),
     .verifier = Hex("7425fca688a5e151875951e8ba13ba26c8a8980e2199122fda3eed8e27c97e9a"),
     .a = Hex("11f9e8c9d6e3bebbbe7d4c60d2d13341278e5fde7ac9d29fbee3671d865bce84"),
     .A = Hex("94301aba7c3896893df4cd9e90d801c2df0e2fd78c525ddb25d110bddb3b3b1a"),
     .B = Hex("5b14cba8b30ff76d951ca268332a636ddc4e616c3c68ebf1749b8efabac85bed"),
     .M1 = Hex("0f3b208d7292d6f93a6dab72d6d3c77b1a3218ee"),
     .M2 = Hex("65fb8aa2b64e8428d0e953192f036c25bdfd6fe9")},
    {.name = "mixedCase",
     .password = "sECRET 123",
     .salt = Hex("c4bfdf8a4b7f48f7ea2d8c02a6692836036ca6f6dd02cdbe333f552e80d5054d"),
     .verifier = Hex("57f635dc0574797336dfa964a354490cbcd1d48236e4f8023b4db31250b8a4ca"),
     .a = Hex("8303176812e3ba1f302f32864690c914f8d6f89eefc0ee7bebbfb81d518703d3"),
     .A = Hex("e7f60501c4da5dea4e62b7b044953e12f621ef005ba90d074028393d665007cd"),
     .B = Hex("6b56b4a5ccfd657b949038c6f7407336b8617052cb45c177838fce2e0b7dc065"),
     .M1 = Hex("0966593b9034d97b947a99dee2422efefec768af"),
     .M2 = Hex("2808b6216adf259ff074e8901480bcfb666dcfe9")},
    {.name = "[a]-b_9",
     .password = "p\344ss",
     .salt = Hex("b05ed9e3a8518c9e81a3afb3868cec15bc8d32584cfa5a716f6e888a160f0000"),
     .verifier = Hex("4223ddfa09abe6b30048203ee582db0a47cdecf1982afb7c38aeb9dca864c9f7"),
     .a = Hex("a300000000000000000000000000000000000000000000000001000000000000"),
     .A = Hex("c2e2069b0dccfc12250d2e77e6418a1bd59252c7054ddfc8a374900bf2048900"),
     .B = Hex("0fbd92aca0ecbe9048ccca1b5e64e736fe6c9938d256f8fec9ec2ead7b3d819f"),
     .M1 = Hex("65c21fbdcf17b4202942ab2649365c9a38b59ec1"),
     .M2 = Hex("0c745295a88d1a7712095bb25fe0e38be9674945")},
};

struct Logon : testing::Test, FakeMachine {
    LogonContext Begin(const Exchange& exchange) {
        core.AttachPlatform(&clock, &script);
        script.bytes = exchange.a;
        return LogonContext(core, exchange.name, exchange.password);
    }

    ScriptedRandom script;
    const Exchange& sample = kExchanges[1];
};

TEST_F(Logon, ReproducesExchangesWithARealServer) {
    for (const Exchange& exchange : kExchanges) {
        SCOPED_TRACE(exchange.name);
        LogonContext context = Begin(exchange);
        script.bytes = exchange.salt;
        EXPECT_EQ(context.BuildAccountCreate(), exchange.salt + exchange.verifier);
        EXPECT_EQ(context.BuildAccountLogon(), exchange.A);
        EXPECT_EQ(context.BuildLogonProof(exchange.B, exchange.salt), exchange.M1);
        EXPECT_TRUE(context.CheckServerProof(exchange.M2));
        EXPECT_EQ(context.BuildLogonProof(exchange.salt, exchange.B), exchange.M1) << "the first proof stands";
    }
}

TEST_F(Logon, RefusesABadChallengeAndABadServerProof) {
    LogonContext context = Begin(sample);
    const std::string modulus = Hex("87c7238565f61612d91232c7786c977e55b592a08cb68621031899618b1afff8");
    for (const std::string& B : {std::string(32, '\0'), modulus, sample.B.substr(1)}) {
        EXPECT_FALSE(context.BuildLogonProof(B, sample.salt));
        EXPECT_FALSE(context.BuildChangeProof("new", B, sample.salt));
    }
    EXPECT_FALSE(context.CheckServerProof(HashSha1(core, sample.A))) << "anybody can compute this before a proof";

    ASSERT_EQ(context.BuildLogonProof(sample.B, sample.salt), sample.M1);
    EXPECT_FALSE(context.CheckServerProof(sample.M1));
    EXPECT_FALSE(context.CheckServerProof(sample.M2.substr(0, 19)));
}

TEST_F(Logon, AChangeProvesTheOldPasswordAndBringsAVerifierForTheNew) {
    LogonContext context = Begin(sample);
    EXPECT_EQ(context.BuildAccountChange(), sample.A);
    const std::optional<std::string> proof = context.BuildChangeProof("new", sample.B, sample.salt);
    EXPECT_TRUE(context.CheckServerProof(sample.M2));
    // The script has run out, so both draw the same salt.
    EXPECT_EQ(proof, sample.M1 + LogonContext(core, sample.name, "NEW").BuildAccountCreate().value());
}

TEST_F(Logon, ExportsWriteTheirStatedLengthsAndAResetStartsAfresh) {
    core::LogonContext* context = core.CreateLogonContext("Before", "secret");
    const auto written = [&](auto build) {
        std::string buffer(100, '#');
        const int length = build(context, buffer.data());
        EXPECT_EQ(buffer.substr(length), std::string(100 - length, '#'));
        return buffer.substr(0, length);
    };
    EXPECT_EQ(written(core.BuildAccountCreate).substr(64), Text("BEFORE"));
    EXPECT_NE(written(core.BuildSaltVerifier), written(core.BuildSaltVerifier));
    std::string proof(20, '\0');
    core.BuildLogonProof(context, proof.data(), sample.B.data(), sample.salt.data());

    core.AttachPlatform(&clock, &script);
    script.bytes = sample.a;
    EXPECT_EQ(core.ResetLogonContext(context, sample.name.c_str(), sample.password.c_str()), context);
    EXPECT_EQ(written(core.BuildAccountLogon), sample.A + Text(sample.name));
    core.BuildLogonProof(context, proof.data(), sample.B.data(), sample.salt.data());
    EXPECT_EQ(proof, sample.M1);

    core.FreeLogonContext(std::exchange(context, nullptr));
    for (const auto build : {core.BuildAccountCreate, core.BuildAccountChange, core.BuildSaltVerifier})
        EXPECT_EQ(written(build), "");
    EXPECT_EQ(core.BuildChangeProof(nullptr, proof.data(), "new", sample.B.data(), sample.salt.data()), nullptr);
}

} // namespace
} // namespace qerl::test
