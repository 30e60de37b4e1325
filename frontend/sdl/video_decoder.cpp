/*
 * Plays a video file through FFmpeg with a decoding thread and a main loop that meet in a short
 * queue of pictures. The thread reads packets, scales pictures to RGBA into the queue and pushes
 * resampled sound to the device's ring, waiting when either is full. The main loop's calls go
 * through catchUp(), which runs the clock and shows the pictures that are due. A seek raises a
 * generation number under the mutex, and work begun for an older generation is thrown away.
 * openFfmpegVideo() checks and opens the file, then builds the player.
 */
#include "frontend/sdl/video_decoder.h"

#include "platform/regular_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "frontend/sdl/video_sound.h"

namespace mm::sdl {
namespace {

// At the largest size a picture takes 1280 x 720 x 4 = 3,686,400 bytes, so a full queue holds
// about 22 MB.
constexpr std::size_t kPicturesAhead = 6;                  // decoded and waiting for their time
constexpr int kLargestWidth = 1280, kLargestHeight = 720;  // bigger videos are scaled down
constexpr auto kIdlePoll = std::chrono::milliseconds(10);  // the sound ring drains without telling

// The deleters take their pointer by value because several FFmpeg functions want its address, to
// null it after freeing.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ResamplePtr = std::unique_ptr<SwrContext, ResampleFreer>;

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// One counter serves all videos, so two different pictures never share a number. The first gets 1,
// which leaves 0 for no picture yet.
std::atomic<long> g_pictures{0};  // numbers every picture of every video, for the painter's cache

// Opens a decoder set up from the stream's own parameters. Null on failure, with the reason in
// error, to which the caller adds the path.
CodecPtr openCodec(const AVStream& stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        error = std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id);
        return nullptr;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    int rc = context ? avcodec_parameters_to_context(context.get(), stream.codecpar) : AVERROR(ENOMEM);
    if (rc >= 0) rc = avcodec_open2(context.get(), codec, nullptr);
    if (rc < 0) {
        error = std::string("cannot decode its ") + codec->name + ": " + describe(rc);
        return nullptr;
    }
    return context;
}

// The converter from the decoder's sound to the device's float samples; null when there is none.
ResamplePtr makeResampler(AVCodecContext& audio, const VideoSound& sound) {
    // Sound that gives only a channel count gets FFmpeg's default layout for that count, so the
    // converter knows which speaker each channel belongs to.
    if (audio.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&audio.ch_layout, audio.ch_layout.nb_channels);
    AVChannelLayout out;
    av_channel_layout_default(&out, sound.channels());
    SwrContext* raw = nullptr;
    int rc = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, sound.rate(), &audio.ch_layout, audio.sample_fmt,
                                 audio.sample_rate, 0, nullptr);
    ResamplePtr resampler(raw);
    // The short circuit keeps swr_init() away from a converter that was not made.
    if (rc < 0 || swr_init(raw) < 0) return nullptr;
    return resampler;
}

// A scaled picture, RGBA with four bytes a pixel and no padding between rows.
struct Picture {
    double time = 0;      // seconds from the video's start
    long long index = 0;  // the frame number
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

// The members are grouped by the thread that may touch them: those fixed when opened, the decoding
// thread's own, those under mutex_, and the main loop's own, which need no lock because the
// decoding thread does not use them.
class FfmpegVideo final : public VideoDecoder {
public:
    FfmpegVideo(FormatPtr format, int videoIndex, CodecPtr video, int audioIndex, CodecPtr audio,
                std::unique_ptr<VideoSound> sound);
    ~FfmpegVideo() override;
    FfmpegVideo(const FfmpegVideo&) = delete;
    FfmpegVideo& operator=(const FfmpegVideo&) = delete;

    bool prepared() override;
    long long frameCount() override { return frameCount_; }
    long long frame() override;
    void seek(long long frame) override;
    void play() override;
    bool playing() override;
    void setVolume(float volume) override {
        if (sound_) sound_->setVolume(volume);
    }
    const std::vector<unsigned char>& picture(int& width, int& height, long& serial) override;

private:
    // The main loop's side: takes the pictures that are due, runs the clock.
    void catchUp();
    double clock() const;
    void show(Picture& picture);
    void setRunning(bool running);

    // The decoding thread's side.
    void decode();
    void seekTo(double time);
    bool readPacket(int generation, long long fromFrame, double fromTime);
    void drain(AVCodecContext& codec, int generation, long long fromFrame, double fromTime);
    void takePicture(const AVFrame& frame, int generation, long long fromFrame);
    void takeSound(const AVFrame& frame, int generation, double fromTime);
    // Waits until `room` holds; false when a seek or the end came first.
    template <class Room>
    bool waitFor(int generation, Room room);

    // Fixed when opened.
    FormatPtr format_;
    const int videoIndex_, audioIndex_;
    CodecPtr video_, audio_;
    std::unique_ptr<VideoSound> sound_;
    ResamplePtr resample_;
    double fps_ = 30, startTime_ = 0;
    long long frameCount_ = 0;

    // The decoding thread's own.
    SwsContext* scale_ = nullptr;
    FramePtr frame_{av_frame_alloc()};
    PacketPtr packet_{av_packet_alloc()};
    std::vector<float> samples_;
    // Where the next sound belongs, in seconds; it is carried forward by the samples converted,
    // for frames that come without a timestamp.
    double nextSoundTime_ = 0;

    // Shared, under mutex_.
    std::mutex mutex_;
    // Signalled when the queue gets shorter, on a seek and at the end, the events that can free a
    // waiting decoding thread.
    std::condition_variable wake_;
    std::deque<Picture> queue_;
    std::vector<std::vector<unsigned char>> spare_;  // pixel buffers to reuse
    // The decoding thread takes a copy before it works and compares again before it hands anything
    // over; a difference means the work belongs to a position already left.
    int generation_ = 0;                             // grows with every seek
    double seekTime_ = 0;
    long long seekFrame_ = 0;
    bool endOfFile_ = false, stop_ = false;

    // The main loop's own.
    std::vector<unsigned char> shown_;
    int width_ = 0, height_ = 0;
    long serial_ = 0;
    double shownTime_ = 0;
    long long shownIndex_ = 0;
    // seekPending_ holds from a seek until its picture is shown or the file turns out to have
    // none; ended_ is set once the last picture has had its time.
    bool hasPicture_ = false, playAsked_ = false, running_ = false, seekPending_ = false, ended_ = false;
    double base_ = 0;  // the clock's reading when it last started or stopped
    std::chrono::steady_clock::time_point startedAt_;

    std::thread thread_;  // started last, once everything above is set
};

FfmpegVideo::FfmpegVideo(FormatPtr format, int videoIndex, CodecPtr video, int audioIndex, CodecPtr audio,
                         std::unique_ptr<VideoSound> sound)
    : format_(std::move(format)), videoIndex_(videoIndex), audioIndex_(audioIndex), video_(std::move(video)),
      audio_(std::move(audio)), sound_(std::move(sound)) {
    if (audio_ && sound_) resample_ = makeResampler(*audio_, *sound_);
    // Sound needs its decoder, the device and a converter. If one is lacking the rest are dropped
    // together, so the decoding side can test audio_ alone.
    if (!resample_) {
        audio_.reset();
        sound_.reset();
    }
    const AVStream& stream = *format_->streams[videoIndex_];
    AVRational rate = av_guess_frame_rate(format_.get(), format_->streams[videoIndex_], nullptr);
    if (rate.num > 0 && rate.den > 0) fps_ = av_q2d(rate);
    if (stream.start_time != AV_NOPTS_VALUE) startTime_ = double(stream.start_time) * av_q2d(stream.time_base);
    // The stream's own length is preferred, then the container's, which counts in units of
    // AV_TIME_BASE; with neither the length is 0.
    double seconds = stream.duration != AV_NOPTS_VALUE     ? double(stream.duration) * av_q2d(stream.time_base)
                     : format_->duration != AV_NOPTS_VALUE ? double(format_->duration) / AV_TIME_BASE
                                                           : 0;
    // A file that does not state its number of frames gets an estimate: 10 seconds at 29.97 a
    // second gives 299.7, rounded to 300.
    frameCount_ = stream.nb_frames > 0 ? stream.nb_frames : std::llround(seconds * fps_);
    thread_ = std::thread([this] { decode(); });
}

FfmpegVideo::~FfmpegVideo() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the thread cannot miss it between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    // The thread uses the scaler and the other members, so it must have finished before anything
    // is freed.
    thread_.join();
    sws_freeContext(scale_);
}

// ---- the main loop's side ----

double FfmpegVideo::clock() const {
    if (!running_) return base_;
    return base_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

void FfmpegVideo::setRunning(bool running) {
    if (running == running_) return;
    // The time is read before running_ changes, as clock() depends on it: started at 2 and run for
    // 3 seconds, the clock stops with base_ at 5.
    base_ = clock();
    running_ = running;
    startedAt_ = std::chrono::steady_clock::now();
    if (sound_) sound_->setRunning(running);
}

// Swaps the new pixels in and keeps the old buffer for the decoder to fill again. It touches
// spare_, so the caller must hold mutex_.
void FfmpegVideo::show(Picture& picture) {
    std::swap(shown_, picture.pixels);
    if (spare_.size() < kPicturesAhead) spare_.push_back(std::move(picture.pixels));
    width_ = picture.width;
    height_ = picture.height;
    shownTime_ = picture.time;
    shownIndex_ = picture.index;
    serial_ = ++g_pictures;
    hasPicture_ = true;
}

// Brings the shown picture, the clock and the end of play up to date. The main loop's calls rely
// on it, so the video advances only as often as it is asked.
void FfmpegVideo::catchUp() {
    std::lock_guard lock(mutex_);
    std::size_t before = queue_.size();
    // The first picture, and the first after a seek, show at once.
    if ((seekPending_ || !hasPicture_) && !queue_.empty()) {
        show(queue_.front());
        queue_.pop_front();
        seekPending_ = false;
    }
    if (seekPending_ && endOfFile_) seekPending_ = false;  // nothing at or after the sought frame
    // The clock starts once a picture is there to show, so time spent opening or seeking does not
    // count as played.
    if (playAsked_ && hasPicture_ && !seekPending_ && !ended_) setRunning(true);
    const double now = clock();
    // Pictures that are late are passed over: with the clock at 0.11 s and those for 0.033, 0.067
    // and 0.1 s waiting, the last one stays on show.
    while (running_ && !queue_.empty() && queue_.front().time <= now) {
        show(queue_.front());
        queue_.pop_front();
    }
    // The last picture keeps its full period: at 25 a second, one for 9.96 s ends the video at 10
    // s. A file that gave no picture ends as soon as it is read through.
    bool lastShown = endOfFile_ && queue_.empty() && !seekPending_ && (!hasPicture_ || now >= shownTime_ + 1 / fps_);
    if (playAsked_ && !ended_ && lastShown) {
        ended_ = true;
        setRunning(false);
    }
    // A shorter queue may be what the decoding thread is waiting for.
    if (queue_.size() != before) wake_.notify_one();
}

bool FfmpegVideo::prepared() {
    catchUp();
    return hasPicture_;
}

long long FfmpegVideo::frame() {
    catchUp();
    // Until the sought picture arrives the answer is the frame asked for, not the old one still on
    // show.
    return seekPending_ ? seekFrame_ : shownIndex_;
}

void FfmpegVideo::seek(long long frame) {
    // An unknown length counts as 0 frames, so a seek then goes to the start.
    frame = std::clamp(frame, 0LL, std::max(0LL, frameCount_ - 1));
    {
        std::lock_guard lock(mutex_);
        // From here the decoding thread's waits give up, and pictures still being made for the old
        // position are refused.
        ++generation_;
        seekFrame_ = frame;
        seekTime_ = double(frame) / fps_;
        endOfFile_ = false;
        for (auto& p : queue_) spare_.push_back(std::move(p.pixels));
        queue_.clear();
        // Cleared under the mutex that takeSound() holds while it checks the generation and
        // pushes, so old sound cannot slip in afterwards.
        if (sound_) sound_->clear();
    }
    wake_.notify_one();
    // The clock waits at the sought time until its picture is there.
    setRunning(false);
    // Must follow setRunning(), which writes the old clock reading into base_ when it stops a
    // running video.
    base_ = double(frame) / fps_;
    seekPending_ = true;
    ended_ = false;
}

void FfmpegVideo::play() {
    // The wish outlasts a seek: seeking after the end clears ended_, and play goes on from there
    // without another call.
    playAsked_ = true;
    catchUp();
}

bool FfmpegVideo::playing() {
    catchUp();
    // True also while the first or the sought picture is still awaited and the clock stands still.
    return playAsked_ && !ended_;
}

// The pixels belong to the player and may be replaced by the next call that catches up. The serial
// changes with every picture shown, so a caller can tell whether its copy is still current. Before
// the first picture the pixels are empty and the sizes 0.
const std::vector<unsigned char>& FfmpegVideo::picture(int& width, int& height, long& serial) {
    catchUp();
    width = width_;
    height = height_;
    serial = serial_;
    return shown_;
}

// ---- the decoding thread's side ----

template <class Room>
bool FfmpegVideo::waitFor(int generation, Room room) {
    std::unique_lock lock(mutex_);
    while (!stop_ && generation_ == generation && !room()) wake_.wait_for(lock, kIdlePoll);
    // The lock is released on return, so a seek may still come in between; callers take it again
    // and compare the generation before handing their work over.
    return !stop_ && generation_ == generation;
}

// The thread's loop: follow the newest seek, read one packet, and at the end of the file sleep
// until a seek or the destructor wakes it.
void FfmpegVideo::decode() {
    int generation = 0;
    long long fromFrame = 0;
    double fromTime = 0;
    bool atEnd = false;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Before the end of the file the condition holds at once and nothing waits here; the
            // waits for room happen deeper, in waitFor().
            wake_.wait(lock, [&] { return stop_ || generation_ != generation || !atEnd; });
            if (stop_) return;
            if (generation_ != generation) {
                generation = generation_;
                fromFrame = seekFrame_;
                fromTime = seekTime_;
                // Seeking may have to read the file, so the mutex is let go first and the main
                // loop can keep painting.
                lock.unlock();
                seekTo(fromTime);
                atEnd = false;
                // Back to the top, where a still newer seek is noticed before any packet is read.
                continue;
            }
        }
        if (readPacket(generation, fromFrame, fromTime)) continue;
        atEnd = true;
        std::lock_guard lock(mutex_);
        // A seek during the last packet has already cleared the flag for its own position, and the
        // old end must not set it again.
        if (generation_ == generation) endOfFile_ = true;
    }
}

void FfmpegVideo::seekTo(double time) {
    const AVRational base = format_->streams[videoIndex_]->time_base;
    // The stream counts in its own units from its own start: 1.5 s into a stream that starts at
    // 0.5 s, in units of 1/1024 s, is 2048.
    const auto at = static_cast<std::int64_t>(std::floor((time + startTime_) / av_q2d(base)));
    // Backward lands on a key frame at or before the time, where decoding can start; takePicture()
    // and takeSound() drop what lies before the sought point.
    av_seek_frame(format_.get(), videoIndex_, at, AVSEEK_FLAG_BACKWARD);
    // Flushing discards pictures of the old position, and lets a decoder that was drained at the
    // end of the file accept packets again.
    avcodec_flush_buffers(video_.get());
    if (audio_) {
        avcodec_flush_buffers(audio_.get());
        swr_init(resample_.get());  // forgets the samples it held
    }
    nextSoundTime_ = time;
}

// Reads and decodes one packet; false at the end of the file (or a read error).
bool FfmpegVideo::readPacket(int generation, long long fromFrame, double fromTime) {
    if (av_read_frame(format_.get(), packet_.get()) < 0) {
        // A null packet tells the decoder that no more will come, so that it gives out the
        // pictures it was holding back.
        avcodec_send_packet(video_.get(), nullptr);
        drain(*video_, generation, fromFrame, fromTime);
        if (audio_) {
            avcodec_send_packet(audio_.get(), nullptr);
            drain(*audio_, generation, fromFrame, fromTime);
        }
        return false;
    }
    // Packets of other streams, such as subtitles or a second sound track, match neither decoder
    // and are just released.
    AVCodecContext* codec = packet_->stream_index == videoIndex_             ? video_.get()
                            : audio_ && packet_->stream_index == audioIndex_ ? audio_.get()
                                                                             : nullptr;
    if (codec && avcodec_send_packet(codec, packet_.get()) >= 0) drain(*codec, generation, fromFrame, fromTime);
    av_packet_unref(packet_.get());
    return true;
}

void FfmpegVideo::drain(AVCodecContext& codec, int generation, long long fromFrame, double fromTime) {
    // A negative result means the decoder wants another packet or has nothing left, so one packet
    // may yield no frame or several.
    while (avcodec_receive_frame(&codec, frame_.get()) >= 0) {
        if (&codec == video_.get())
            takePicture(*frame_, generation, fromFrame);
        else
            takeSound(*frame_, generation, fromTime);
        av_frame_unref(frame_.get());
    }
}

void FfmpegVideo::takePicture(const AVFrame& frame, int generation, long long fromFrame) {
    const AVStream& stream = *format_->streams[videoIndex_];
    const std::int64_t stamp = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    // Without a time the picture has no place on the clock and is left out.
    if (stamp == AV_NOPTS_VALUE) return;
    Picture picture;
    picture.time = double(stamp) * av_q2d(stream.time_base) - startTime_;
    picture.index = std::llround(picture.time * fps_);
    if (picture.index < fromFrame) return;  // decoding forward from the key frame to the sought one

    // The 1.0 keeps small videos from being enlarged, and one factor for both sides keeps the
    // shape: 1920 x 1080 becomes 1280 x 720, and 1080 x 1920 becomes 405 x 720.
    const double shrink = std::min({1.0, double(kLargestWidth) / frame.width, double(kLargestHeight) / frame.height});
    picture.width = std::max(1, int(std::lround(frame.width * shrink)));
    picture.height = std::max(1, int(std::lround(frame.height * shrink)));
    // The same scaler comes back while the sizes and format hold; otherwise FFmpeg frees it and
    // makes another, which is why scale_ is a plain pointer freed in the destructor.
    scale_ = sws_getCachedContext(scale_, frame.width, frame.height, AVPixelFormat(frame.format), picture.width,
                                  picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale_) return;
    // Waiting before the pixels are made keeps at most one picture in work beyond the queue.
    if (!waitFor(generation, [&] { return queue_.size() < kPicturesAhead; })) return;
    {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            picture.pixels = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4);
    std::uint8_t* planes[4] = {picture.pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {picture.width * 4, 0, 0, 0};
    // Scaling is the slow part and runs without the mutex, so the main loop is not held up.
    sws_scale(scale_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    std::lock_guard lock(mutex_);
    // A seek may have come while scaling; its emptied queue must not receive this picture.
    if (generation_ == generation) queue_.push_back(std::move(picture));
}

void FfmpegVideo::takeSound(const AVFrame& frame, int generation, double fromTime) {
    const AVStream& stream = *format_->streams[audioIndex_];
    if (frame.best_effort_timestamp != AV_NOPTS_VALUE)
        nextSoundTime_ = double(frame.best_effort_timestamp) * av_q2d(stream.time_base) - startTime_;
    const int channels = sound_->channels();
    // An upper bound in samples a channel, counting those the converter still holds; swr_convert()
    // then tells how many really came.
    const int room = swr_get_out_samples(resample_.get(), frame.nb_samples);
    if (room <= 0) return;
    samples_.resize(std::size_t(room) * std::size_t(channels));
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples_.data())};
    const int got = swr_convert(resample_.get(), out, room, const_cast<const std::uint8_t**>(frame.extended_data),
                                frame.nb_samples);
    if (got <= 0) return;
    const double time = nextSoundTime_;
    // At 48,000 a second, 1024 samples move the time on by about 0.021 s.
    nextSoundTime_ += double(got) / sound_->rate();
    // Sound from before the sought time is dropped.
    std::size_t skip = time < fromTime ? std::size_t(std::llround((fromTime - time) * sound_->rate())) : 0;
    // With sound starting at 1.99 s, a seek to 2 s and 48,000 samples a second, 480 are skipped
    // and 544 of 1024 remain. The limit leaves 0 when the whole block is too early.
    std::size_t left = std::size_t(got) - std::min(skip, std::size_t(got));
    // The channels are interleaved, so a step of one sample in time is as many floats as there are
    // channels.
    const float* next = samples_.data() + (std::size_t(got) - left) * std::size_t(channels);
    while (left > 0) {
        if (!waitFor(generation, [&] { return sound_->space() > 0; })) return;
        std::lock_guard lock(mutex_);
        if (generation_ != generation) return;
        // The ring may take only part of the block; the loop then waits for room and offers the
        // rest.
        const std::size_t pushed = sound_->push(next, left);
        next += pushed * std::size_t(channels);
        left -= pushed;
    }
}

}  // namespace

// Opens the file, its best video stream and, when the device is open, a matching sound track.
// Null, with a reason starting with the path in error, when there is no picture to play; a failure
// in the sound alone leaves the video silent.
std::unique_ptr<VideoDecoder> openFfmpegVideo(const std::string& path, bool soundDeviceOpen, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    // FFmpeg would wait for ever on a FIFO in the media folder, or read a device without end.
    if (!files::isRegular(path, files::kMostVideoBytes)) {
        error = path + ": " + files::problem(errno);
        return nullptr;
    }
    AVFormatContext* raw = nullptr;
    int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = path + ": " + describe(rc);
        return nullptr;
    }
    // From here the pointer owns the open file, so the later returns close it; raw stays usable
    // while format lives.
    FormatPtr format(raw);
    if ((rc = avformat_find_stream_info(raw, nullptr)) < 0) {
        error = path + ": " + describe(rc);
        return nullptr;
    }
    const int videoIndex = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) {
        error = path + ": no video in it";
        return nullptr;
    }
    CodecPtr video = openCodec(*raw->streams[videoIndex], error);
    if (!video) {
        error = path + ": " + error;
        return nullptr;
    }
    int audioIndex = -1;
    CodecPtr audio;
    std::unique_ptr<VideoSound> sound;
    // Naming the video stream makes FFmpeg prefer sound that belongs with it. A file without sound
    // gives a negative index.
    if (soundDeviceOpen) audioIndex = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
    if (audioIndex >= 0) {
        std::string ignored;  // a video whose sound cannot be decoded still plays, silent
        audio = openCodec(*raw->streams[audioIndex], ignored);
        if (audio) sound = VideoSound::open();
    }
    return std::make_unique<FfmpegVideo>(std::move(format), videoIndex, std::move(video), audioIndex,
                                         std::move(audio), std::move(sound));
}

}  // namespace mm::sdl
