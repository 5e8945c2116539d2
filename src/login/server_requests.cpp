#include "login/server_requests.h"

#include "core/utils/text.h"
#include "login/json_text.h"
#include "login/server_settings.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using ServerSettings::Get;

FormFields TokenFields(const std::string& grantSetting, const std::string& cliente) {
    return {{Get("grantField"), Get(grantSetting)},
            {Get("clientField"), Get("clientName")},
            {Get("clientSecretField"), cliente}};
}

FormFields PupilListFields(const TheToken& token, const std::string& cliente) {
    return {{Get("tokenField"), token.access_token}, {Get("customerField"), cliente}};
}

}  // namespace

std::optional<TheToken> TheToken::From(const HttpResponse& reply) {
    const Json record = ParseJson(reply.body);
    const auto text = [&](const char* key) { return TextOf(record, key).value_or(""); };
    if (reply.Failed() || text("access_token").empty()) return std::nullopt;
    return TheToken{text("access_token"), text("expires_in"), text("token_type"), text("scope")};
}

ErrorToken ErrorToken::From(const HttpResponse& reply) {
    const Json record = ParseJson(reply.body);
    return {TextOf(record, "error").value_or(""), TextOf(record, "error_description").value_or("")};
}

bool ErrorToken::IsInvalid() const {
    return ToLower(Utils::Trim(error)) == "invalid_token";
}

HttpRequest VersionRequest(const std::string& productCode) {
    return HttpRequest::PostForm(Get("versionUrl"), {{Get("productField"), productCode}});
}

HttpRequest LoginRequest(const std::string& cliente, const std::string& username, const std::string& password) {
    FormFields fields = TokenFields("passwordGrant", cliente);
    fields.emplace_back(Get("usernameField"), username);
    fields.emplace_back(Get("passwordField"), password);
    return HttpRequest::PostForm(Get("loginUrl"), fields);
}

HttpRequest ClientTokenRequest(const std::string& cliente) {
    return HttpRequest::PostForm(Get("clientTokenUrl"), TokenFields("clientGrant", cliente));
}

HttpRequest ClientPupilListRequest(const TheToken& token, const std::string& cliente) {
    return HttpRequest::PostForm(Get("clientPupilsUrl"), PupilListFields(token, cliente));
}

HttpRequest PupilListRequest(const TheToken& token, const std::string& cliente) {
    return HttpRequest::PostForm(Get("pupilsUrl"), PupilListFields(token, cliente));
}

HttpRequest GameSaveRequest(const TheToken& token, const std::string& cliente, const std::string& pupil) {
    const FormFields fields{
        {Get("tokenField"), token.access_token}, {Get("pupilField"), pupil}, {Get("customerField"), cliente}};
    return HttpRequest::PostForm(Get("gameSaveUrl"), fields);
}

HttpRequest UploadRequest(const TheToken& token, const std::string& cliente, size_t count, std::string resultsJson) {
    const FormFields query{{Get("tokenField"), token.access_token},
                           {Get("countField"), std::to_string(count)},
                           {Get("customerField"), cliente}};
    return HttpRequest::PostJson(Get("resultsUrl") + "?" + EncodeForm(query), std::move(resultsJson));
}

bool IsRefusal(const HttpResponse& reply) {
    return ToLower(reply.error).find("unauthorized") != std::string::npos;
}

bool IsNoPupilsReply(std::string body) {
    std::erase(body, ' ');
    return body == "{}";
}

std::optional<std::vector<ResultadoEjercicioActividadGameSave>> ParseGameSave(const std::string& body) {
    const Json records = ParseJson(body);
    if (!records.is_array()) return std::nullopt;
    std::vector<ResultadoEjercicioActividadGameSave> rows;
    for (const Json& record : records) {
        const auto score = ParseInteger(TextOf(record, "puntaje").value_or(""));
        if (score) rows.push_back({TextOf(record, "directorio").value_or(""), *score});
    }
    return rows;
}

std::optional<int> ParseUploadReply(const std::string& body) {
    const ResponseEjerciciosUpload reply{TextOf(ParseJson(body), "num_total")};
    return ParseInteger(reply.num_total.value_or(""));
}

std::vector<std::pair<size_t, std::string>> ParseRefusedResults(const std::string& body) {
    const Json reply = ParseJson(body);
    std::vector<std::pair<size_t, std::string>> refused;
    if (!reply.is_object() || !reply.contains("refused") || !reply.at("refused").is_array()) return refused;
    for (const Json& each : reply.at("refused")) {
        const auto index = ParseInteger(TextOf(each, "index").value_or(""));
        if (index && *index >= 0) refused.emplace_back(*index, TextOf(each, "reason").value_or(""));
    }
    return refused;
}

}  // namespace quimbor
