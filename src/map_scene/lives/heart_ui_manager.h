// The lives in the map's top bar, and the clock that brings them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/label.h"

namespace crumb {

class HeartUIManager final : public Component {
public:
    Ref<Label> heart_cd;
    Ref<Label> heart_num;
    std::vector<Ref<Node>> hearts;

    /// One step of the regeneration: it gives back one life at most.
    void countHeartTime();
    void AddOneHeart();

    /// What is left of `need_time` seconds after `timec`, as "09:05".
    static std::string ConvertTime(std::int64_t timec, std::int64_t need_time);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine tick();
    void showLives();
    void showFull();
};

}  // namespace crumb
