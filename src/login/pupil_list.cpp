#include "login/pupil_list.h"

#include <set>

#include "login/json_text.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

std::string Folded(std::string_view text) {
    return Normalize(ToLower(text), NormalForm::Composed);
}

std::u32string AlphabeticalKey(std::string_view text) {
    constexpr char32_t kTilde = U'\u0303';
    std::u32string key = ToUtf32(Normalize(ToLower(text), NormalForm::Decomposed));
    // The tilde stays, and sorts after every letter.
    std::erase_if(key, [](char32_t c) { return IsCombiningMark(c) && c != kTilde; });
    return key;
}

// The pupils of a server's reply, gathered one by one.
struct ReceivedPupils {
    // Passes over a pupil with a value missing, and any after the first of one name.
    void AgregarUsuarioDesdeServidor(const std::optional<std::string>& u, const std::optional<std::string>& p,
                                     const std::optional<std::string>& c) {
        if (u && p && c && _names.insert(Folded(*u)).second) _nuevaListaUsuarios.push_back({*u, *p, *c});
    }

    PupilList _nuevaListaUsuarios;

private:
    std::set<std::string> _names;
};

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Folded(a) == Folded(b);
}

int CompareSpanish(std::string_view a, std::string_view b) {
    const int order = AlphabeticalKey(a).compare(AlphabeticalKey(b));
    return order != 0 ? order : a.compare(b);
}

int UserPassCurso::CompareTo(const UserPassCurso& other) const {
    return CompareSpanish(username, other.username);
}

std::optional<PupilList> ParsePupilList(std::string_view text) {
    const Json records = ParseJson(text);
    if (!records.is_array()) return std::nullopt;
    ReceivedPupils received;
    for (const Json& record : records) {
        if (!record.is_object()) return std::nullopt;
        received.AgregarUsuarioDesdeServidor(TextOf(record, "username"), TextOf(record, "password"),
                                             TextOf(record, "curso"));
    }
    return std::move(received._nuevaListaUsuarios);
}

std::string PupilListJson(const PupilList& pupils) {
    Json records = Json::array();
    for (const UserPassCurso& pupil : pupils) {
        records.push_back({{"username", pupil.username}, {"password", pupil.password}, {"curso", pupil.curso}});
    }
    return CompactJson(records);
}

std::optional<PupilList> ParsePupilMap(std::string_view text) {
    const Json hashes = ParseJson(text);
    if (!hashes.is_object()) return std::nullopt;
    PupilList pupils;
    for (const auto& [name, hash] : hashes.items()) {
        if (!hash.is_string()) return std::nullopt;
        pupils.push_back({name, hash, "Curso"});
    }
    return pupils;
}

std::string PupilMapJson(const PupilList& pupils) {
    Json hashes = Json::object();
    for (const UserPassCurso& pupil : pupils) hashes.emplace(pupil.username, pupil.password);
    return CompactJson(hashes);
}

}  // namespace quimbor
