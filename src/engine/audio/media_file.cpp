/*
 * Decodes one track of a media file through FFmpeg, a frame at a time. The constructor opens the
 * file, picks the track and readies its decoder. NextFrame then takes frames out of the decoder,
 * and calls FeedDecoder for another packet whenever it runs dry. DecodeSound repeats this to the
 * end of a sound track, turning the frames into 16-bit stereo at the asked rate.
 */
#include "engine/audio/media_file.h"

#include <algorithm>
#include <utility>

#include "engine/audio/media_libraries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace quimbor {
namespace {

// FFmpeg reports errors as negative numbers. Other results pass through, so calls that return a
// count or a stream index can be wrapped too.
int Checked(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

struct FreeResampler {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
using Resampler = std::unique_ptr<SwrContext, FreeResampler>;

Resampler MakeStereoResampler(const AVFrame& frame, int sampleRate) {
    AVChannelLayout from, to;
    // Only the number of channels is taken from the frame; their arrangement is FFmpeg's default
    // for that number.
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, 2);
    SwrContext* made = nullptr;
    Checked(swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, sampleRate, &from,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
    // Owned from here on, so that a throw from the steps below frees it.
    Resampler resampler(made);
    // One channel goes to both ears at its full strength.
    constexpr double kBothEars[] = {1, 1};
    // One row for each output channel, with one input in each. The matrix has to be set before
    // swr_init to take effect.
    if (from.nb_channels == 1) Checked(swr_set_matrix(made, kBothEars, 1));
    Checked(swr_init(made));
    return resampler;
}

// With no frame, it appends what the resampler still holds.
void Append(std::vector<int16_t>& samples, SwrContext& resampler, const AVFrame* frame) {
    const int count = frame ? frame->nb_samples : 0;
    // An upper bound, in samples per channel. The vector grows by that much, then shrinks to what
    // was really written: from 1000 values with room for 1100, it becomes 3200, and 3048 if 1024
    // pairs came out.
    const int room = Checked(swr_get_out_samples(&resampler, count));
    const size_t start = samples.size();
    samples.resize(start + 2 * room);
    auto* out = reinterpret_cast<uint8_t*>(samples.data() + start);
    const auto** in = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    samples.resize(start + 2 * Checked(swr_convert(&resampler, &out, room, in, count)));
}

}  // namespace

MediaFile::MediaFile(const std::filesystem::path& path, Track track)
    : _libraries(HoldMediaLibraries()), _packet(av_packet_alloc()), _frame(av_frame_alloc()) {
    AVFormatContext* format = nullptr;
    // The prefix keeps a path with a colon in it from being read as a protocol name.
    Checked(avformat_open_input(&format, ("file:" + path.string()).c_str(), nullptr, nullptr));
    _format.reset(format);
    // An MP4's header says all there is to know; other files have to be read into.
    if (format->duration <= 0) Checked(avformat_find_stream_info(format, nullptr));
    if (format->duration <= 0) throw std::runtime_error("it has no length");

    const AVCodec* decoder = nullptr;
    const AVMediaType type = track == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    _stream = Checked(av_find_best_stream(format, type, -1, -1, &decoder, 0));
    _codec.reset(avcodec_alloc_context3(decoder));
    Checked(avcodec_parameters_to_context(_codec.get(), format->streams[_stream]->codecpar));
    // TimeOf and Seek convert between timestamps and seconds with this.
    _codec->pkt_timebase = format->streams[_stream]->time_base;
    Checked(avcodec_open2(_codec.get(), decoder, nullptr));
}

float MediaFile::Length() const {
    // The container's duration counts microseconds: 2500000 gives 2.5 s.
    return static_cast<float>(_format->duration) / AV_TIME_BASE;
}

bool MediaFile::HasSound() const {
    return std::any_of(_format->streams, _format->streams + _format->nb_streams,
                       [](const AVStream* stream) { return stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO; });
}

double MediaFile::FrameDuration() const {
    const AVRational rate = _format->streams[_stream]->avg_frame_rate;
    // A rate of 25/1 gives 0.04 s. When the file states no usable rate, 30 frames a second are
    // assumed.
    return rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : 1 / 30.0;
}

const AVFrame* MediaFile::NextFrame() {
    while (true) {
        // Asked before feeding, because one packet may yield several frames, and some frames need
        // several packets.
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            Checked(result);
            return _frame.get();
        }
        FeedDecoder();
    }
}

void MediaFile::FeedDecoder() {
    // The packet is reused, so its previous data must be released before the next read overwrites
    // it.
    av_packet_unref(_packet.get());
    if (av_read_frame(_format.get(), _packet.get()) < 0) {
        // A null packet tells the decoder that no more input comes. It then hands out the frames
        // it still holds, and after them AVERROR_EOF.
        Checked(avcodec_send_packet(_codec.get(), nullptr));
    } else if (_packet->stream_index == _stream) {
        // Packets of other tracks are dropped, and NextFrame simply comes back for more.
        Checked(avcodec_send_packet(_codec.get(), _packet.get()));
    }
}

double MediaFile::TimeOf(const AVFrame& frame) const {
    return frame.best_effort_timestamp * av_q2d(_codec->pkt_timebase);
}

void MediaFile::Seek(double seconds) {
    const auto timestamp = static_cast<int64_t>(seconds / av_q2d(_codec->pkt_timebase));
    Checked(av_seek_frame(_format.get(), _stream, timestamp, AVSEEK_FLAG_BACKWARD));
    // Drops what was decoded from before the jump, and lets a decoder that had reached its end
    // take packets again.
    avcodec_flush_buffers(_codec.get());
}

void MediaFile::Free::operator()(AVFormatContext* format) const {
    avformat_close_input(&format);
}

void MediaFile::Free::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void MediaFile::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MediaFile::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

std::vector<int16_t> DecodeSound(const std::filesystem::path& path, int sampleRate) {
    MediaFile file(path, MediaFile::Track::Sound);
    std::vector<int16_t> samples;
    Resampler resampler;
    std::pair<int, int> layout;
    while (const AVFrame* frame = file.NextFrame()) {
        // Recordings that were joined together may change their rate or channels halfway.
        const std::pair frameLayout(frame->sample_rate, frame->ch_layout.nb_channels);
        // The layout starts as 0 and 0, so the first frame makes the first resampler.
        if (std::exchange(layout, frameLayout) != frameLayout) resampler = MakeStereoResampler(*frame, sampleRate);
        Append(samples, *resampler, frame);
    }
    if (!resampler) throw std::runtime_error("it holds no sound");
    // The resampler holds back some samples while converting; without this the end of the sound
    // would be cut off.
    Append(samples, *resampler, nullptr);
    return samples;
}

}  // namespace quimbor
