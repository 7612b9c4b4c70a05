// The whole interface kit: the pieces that every screen is built from. Lengths are interface points.
#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/text.h"
