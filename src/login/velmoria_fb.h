#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quimbor {

// One record for the usage database: lists of texts by key, posted as JSON to a path below a base address.
class FBSendData {
public:
    explicit FBSendData(std::string Url) : _Url(std::move(Url)) {}

    FBSendData& Append(const std::string& Key, std::string Data);
    // The path goes into the address as it is.
    FBSendData& SetDirectory(const std::string& Path);
    // Posts it once, and calls `Finish` whether or not that works. Without an address nothing is posted.
    void Done(std::function<void()> Finish = {}) const;

private:
    struct Entry {
        std::string key;
        std::vector<std::string> values;
    };

    std::string _Url;
    std::string _Dir = ".json";
    std::vector<Entry> _DataToSend;
};

// The usage log: when each activity started and ended, and its score. It needs no login and never tries twice.
namespace VelmoriaFB {

// Opens a record, in place of any that an abandoned activity left open.
void StartActivityTimestamp();
// Posts the open record under the current activity and pupil.
void EndActivityTimestamp(int Score);

FBSendData BeginSendingData();
// Reads what the database holds at that path.
void Request(const std::string& Path, std::function<void(const std::string&)> Success, std::function<void()> Failure);

}  // namespace VelmoriaFB
}  // namespace quimbor
