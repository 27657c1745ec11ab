#pragma once
// The UI model in one include: the canvas, rectangles and widgets. Hit-testing
// lives here; drawing lives in the app.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
