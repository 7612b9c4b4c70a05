// The snow over a frozen monster. A layer's durability is the number of the monster under it.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class SnowMonsterPanel final : public ObstaclePanel {
public:
    SnowMonsterPanel() : ObstaclePanel(PanelKind::SnowMonster) { defaultStrength = 0; }

    void onPanelCreate(BoardPanel& bp) override { enlist(wc().SnowPanelList, &bp); }

    /// The first hit only uncovers the cell. Its layer goes with the monster's release, which hits it once more.
    bool gotHit(BoardPanel& bp) override {
        const int id = bp.durability();
        // A level that does not switch its snow monsters on has only their cells.
        if (id >= std::ssize(wc().snowMonsterBlood)) return false;
        if (std::erase(wc().SnowPanelList, &bp) > 0) {
            uncover(bp, id);
            return false;
        }
        if (wc().snowMonsterBlood[id] > 0) return false;
        bp.durability() = 0;
        gm().unsettle();
        return true;
    }

private:
    static void uncover(BoardPanel& bp, int id) {
        if (Node* snow = bp.frontPanel()) snow->setActive(false);
        wc().snowNoActiveList[id].push_back(&bp);
        wc().SnowMonsterApplaud(id);
        // The last drop of blood is kept, so that the cells stay until the release takes it.
        int& blood = wc().snowMonsterBlood[id];
        if (blood > 1) {
            --blood;
        } else {
            wc().SnowMonsterFreedom(id);
        }
    }
};

}  // namespace crumb
