/*
 * Times an activity and posts the result as a small JSON record. The start time waits in a service
 * between the two calls; ending the activity takes it out, builds a record through chained calls
 * and sends it without waiting for the reply. The address is read from the server settings, and an
 * empty one turns sending and reading into immediate callbacks.
 */
#include "login/velmoria_fb.h"

#include "core/globals.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "login/json_text.h"
#include "login/local_time.h"
#include "login/server_settings.h"
#include "support/encoding.h"

namespace quimbor {
namespace {

struct OpenRecord : Service {
    std::optional<DateTime> start;
};

std::string Url() {
    return ServerSettings::Get("usageUrl");
}

}  // namespace

// A repeated key adds to its list, and a lone value is still posted as a list: a score of 70
// leaves as {"Score":["70"]}.
FBSendData& FBSendData::Append(const std::string& Key, std::string Data) {
    const auto found = std::ranges::find(_DataToSend, Key, &Entry::key);
    Entry& entry = found != _DataToSend.end() ? *found : _DataToSend.emplace_back(Entry{Key});
    entry.values.push_back(std::move(Data));
    return *this;
}

FBSendData& FBSendData::SetDirectory(const std::string& Path) {
    _Dir = Path + ".json";
    return *this;
}

void FBSendData::Done(std::function<void()> Finish) const {
    if (!Finish) Finish = [] {};
    if (_Url.empty()) return Finish();
    Json record = Json::object();
    for (const Entry& entry : _DataToSend) record[entry.key] = entry.values;
    // The lambda holds its own copy of Finish, so this object may be gone before the reply comes,
    // as the temporary in EndActivityTimestamp is.
    Http::Send(HttpRequest::PostJson(_Url + _Dir, CompactJson(record)), [Finish](const HttpResponse&) { Finish(); });
}

void VelmoriaFB::StartActivityTimestamp() {
    TheService<OpenRecord>().start = Time::Calendar();
}

void VelmoriaFB::EndActivityTimestamp(int Score) {
    // Taking the start out closes the record, so a second end without a new start posts nothing.
    const std::optional<DateTime> start = std::exchange(TheService<OpenRecord>().start, std::nullopt);
    if (!start) return Log::Info("The analitycs was already finished");
    const DateTime end = Time::Calendar();
    const std::string pupil = PercentEncode(SaveManager::Instance().UserName());
    // World, road and activity are read here, not at the start, so this must run before they
    // change.
    BeginSendingData()
        .SetDirectory(
            fmt::format("W{}R{}A{}/{}", Globals::currentWorld, Globals::currentRoad, Globals::currentActivity, pupil))
        .Append("TimeStart", std::to_string(LocalTicks(*start)))
        .Append("Score", std::to_string(Score))
        .Append("TimeEnd", std::to_string(LocalTicks(end)))
        .Append("SecondsElapsed", fmt::format("{:.15g}", std::chrono::duration<double>(end - *start).count()))
        .Done();
}

FBSendData VelmoriaFB::BeginSendingData() {
    return FBSendData(Url());
}

void VelmoriaFB::Request(const std::string& Path, std::function<void(const std::string&)> Success,
                         std::function<void()> Failure) {
    if (Url().empty()) return Failure();
    Http::Send(HttpRequest::Get(Url() + Path + ".json"),
               [Success, Failure](const HttpResponse& reply) { reply.Failed() ? Failure() : Success(reply.body); });
}

}  // namespace quimbor
