#pragma once

#include <cstdint>
#include <memory>

namespace hb {

// A subscriber's hold on one event channel: the handler stays subscribed while this lives (or until
// reset), and a channel that goes first (its game core ended) leaves it empty.
class Subscription {
public:
    // What a channel gives out: removes the entry of that number.
    struct Remover {
        virtual ~Remover() = default;
        virtual void remove(std::uint64_t id) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Remover> channel, std::uint64_t id)
        : channel_(std::move(channel))
        , id_(id) {}
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept
        : channel_(std::move(other.channel_))
        , id_(other.id_) {
        other.id_ = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            channel_ = std::move(other.channel_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset() {
        if (std::shared_ptr<Remover> channel = channel_.lock(); channel && id_ != 0) {
            channel->remove(id_);
        }
        channel_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<Remover> channel_;
    std::uint64_t id_ = 0;
};

} // namespace hb
