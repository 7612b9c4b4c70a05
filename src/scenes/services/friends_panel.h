// The friends panel with its four windows: signing in, syncing, the list and the welcome.
#pragma once

#include "map_scene/friends/facebook_friend_list.h"

namespace crumb {

FacebookFriendList& addFriendsPanel(Node& ui);

}  // namespace crumb
