#include "core/byte_order.h"
#include "core/library.h"
#include "core/sha1.h"

#include <gmpxx.h>

#include <array>

// NLS, Battle.net's form of the SRP logon. The letters are SRP's; numbers travel lowest byte first.
namespace qerl::core {
namespace {

constexpr const char* kModulus = "F8FF1A8B619918032186B68CA092B5557E976C78C73212D91216F6658523C787";
constexpr unsigned kGenerator = 47;
/// I, which opens the logon proof.
constexpr std::string_view kGroupHash =
    "\x6C\x0E\x97\xED\x0A\xF9\x6B\xAB\xB1\x58\x89\xEB\x8B\xBA\x25\xA4\xF0\x8C\x01\xF8";
/// More bytes than N has, so that the remainder is uniform.
constexpr std::size_t kPrivateValueDraw = kLogonNumberSize + 16;

mpz_class ToNumber(std::string_view bytes) {
    mpz_class number;
    mpz_import(number.get_mpz_t(), bytes.size(), -1, 1, 0, 0, bytes.data());
    return number;
}

/// For a number below N.
std::string ToBytes(const mpz_class& number) {
    std::string bytes(kLogonNumberSize, '\0');
    mpz_export(bytes.data(), nullptr, -1, 1, 0, 0, number.get_mpz_t());
    return bytes;
}

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& character : upper)
        if (character >= 'a' && character <= 'z')
            character -= 'a' - 'A';
    return upper;
}

} // namespace

struct LogonContext {
    ~LogonContext() { WipeSecrets(); }

    void WipeSecrets() {
        for (std::string* secret : {&upperPassword, &a, &K})
            Wipe(*secret);
    }

    const mpz_class N{kModulus, 16};
    std::string name;
    std::string upperName;
    std::string upperPassword;
    std::string a;
    std::string A;
    std::string K;
    std::string M1; // empty until the first proof, which then stands whatever is asked later
};

namespace {

mpz_class Power(const LogonContext& context, const mpz_class& base, const mpz_class& exponent) {
    mpz_class power = 1;
    if (exponent != 0) // which the constant-time routine does not take
        mpz_powm_sec(power.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), context.N.get_mpz_t());
    return power;
}

mpz_class ComputeX(const LogonContext& context, std::string_view salt) {
    return ToNumber(Sha1({salt, Sha1({context.upperName, ":", context.upperPassword})}));
}

mpz_class ComputeVerifier(const LogonContext& context, const mpz_class& x) {
    return Power(context, kGenerator, x);
}

std::uint32_t ComputeScrambler(std::string_view B) {
    return ReadBigEndian<std::uint32_t>(Sha1({B}));
}

std::string ComputeSecret(const LogonContext& context, std::string_view B, std::string_view salt) {
    const mpz_class x = ComputeX(context, salt);
    const mpz_class base = (context.N + ToNumber(B) - ComputeVerifier(context, x)) % context.N;
    return ToBytes(Power(context, base, ToNumber(context.a) + ComputeScrambler(B) * x));
}

/// The even and the odd bytes are hashed apart, and the two digests interleaved.
std::string ComputeSharedKey(std::string_view S) {
    std::array<std::string, 2> halves;
    for (std::size_t i = 0; i < S.size(); ++i)
        halves[i % 2] += S[i];
    const std::array digests{Sha1({halves[0]}), Sha1({halves[1]})};
    std::string K(2 * kDigestSize, '\0');
    for (std::size_t i = 0; i < K.size(); ++i)
        K[i] = digests[i % 2][i / 2];
    return K;
}

/// False for a B that is 0 modulo N, which no honest server sends.
bool ComputeLogonProof(LogonContext& context, std::string_view B, std::string_view salt) {
    if (!context.M1.empty())
        return true;
    if (ToNumber(B) % context.N == 0)
        return false;
    context.K = ComputeSharedKey(ComputeSecret(context, B, salt));
    context.M1 = Sha1({kGroupHash, Sha1({context.upperName}), salt, context.A, B, context.K});
    return true;
}

std::string NewSaltAndVerifier(const LogonContext& context) {
    const std::string salt = TheLibrary().random->Bytes(kLogonNumberSize);
    return salt + ToBytes(ComputeVerifier(context, ComputeX(context, salt)));
}

int CopyBytes(std::string_view bytes, char* buffer) {
    return static_cast<int>(bytes.copy(buffer, bytes.size()));
}

} // namespace

LogonContext* CreateLogonContext(const char* name, const char* password) {
    return ResetLogonContext(new LogonContext, name, password);
}

LogonContext* ResetLogonContext(LogonContext* context, const char* name, const char* password) {
    if (!context)
        return nullptr;
    context->WipeSecrets();
    context->name = TextOf(name);
    context->upperName = UpperCased(context->name);
    context->upperPassword = UpperCased(TextOf(password));
    context->a = ToBytes(ToNumber(TheLibrary().random->Bytes(kPrivateValueDraw)) % context->N);
    context->A = ToBytes(Power(*context, kGenerator, ToNumber(context->a)));
    context->M1.clear();
    return context;
}

void FreeLogonContext(LogonContext* context) {
    delete context;
}

int BuildAccountCreate(LogonContext* context, char* buffer) {
    return context ? CopyBytes(NewSaltAndVerifier(*context) + context->upperName + '\0', buffer) : 0;
}

int BuildSaltVerifier(LogonContext* context, char* buffer) {
    return context ? CopyBytes(NewSaltAndVerifier(*context), buffer) : 0;
}

int BuildAccountLogon(LogonContext* context, char* buffer) {
    return context ? CopyBytes(context->A + context->name + '\0', buffer) : 0;
}

int BuildAccountChange(LogonContext* context, char* buffer) {
    return BuildAccountLogon(context, buffer);
}

int BuildLogonProof(LogonContext* context, char* buffer, const char* serverValue, const char* salt) {
    if (!context || !ComputeLogonProof(*context, {serverValue, kLogonNumberSize}, {salt, kLogonNumberSize}))
        return 0;
    CopyBytes(context->M1, buffer);
    return 1;
}

LogonContext* BuildChangeProof(LogonContext* context, char* buffer, const char* newPassword, const char* serverValue,
                               const char* salt) {
    if (!BuildLogonProof(context, buffer, serverValue, salt))
        return nullptr;
    LogonContext* changed = CreateLogonContext(context->name.c_str(), newPassword);
    BuildSaltVerifier(changed, buffer + kDigestSize);
    return changed;
}

int CheckServerProof(const LogonContext* context, const char* proof) {
    return context && proof && !context->M1.empty() &&
           Sha1({context->A, context->M1, context->K}) == std::string_view(proof, kDigestSize);
}

} // namespace qerl::core
