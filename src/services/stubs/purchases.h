// Where in-app purchases would plug in, and the chase light of their loading panel. Nothing is sold for money here.
#pragma once

#include <vector>

#include "platform/core/process_state.h"
#include "platform/draw/image.h"

namespace crumb {

class PurchasesManager final : public Component {
public:
    /// A store would set this when it has answered.
    static inline bool isClose = false;

    Ref<Node> panel_loading;

    void BuyDemonds(int /*number*/) {}
    void gameContinue();

protected:
    void onStart() override { isClose = false; }
    void onUpdate() override;

private:
    static inline const ResetHook reset_{[] { isClose = false; }};
};

/// Dims its pictures, then lights them one by one, over and over.
class PurchasesShowControl final : public Component {
public:
    std::vector<Ref<Image>> image_list;

    void BanAnimation();

private:
    Routine chase();

    RoutineHandle chasing_;
};

}  // namespace crumb
