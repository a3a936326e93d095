/*
 * Ties each UI component class to the string name it has in the component registry.
 */
#include "platform/ui/RegisterUiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Concealable.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/FrameRateCounter.h"
#include "platform/ui/HideAfter.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerKeyboardModule.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SwipePad.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace ah {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<UiRect>("UiRect");
    // The class is UiImage only because Image already names the CPU pixels.
    registry.add<UiImage>("Image");
    // RawImage passes its own type to describeGraphic for the fields of its Graphic base, so the
    // base has no entry here.
    registry.add<RawImage>("RawImage");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    // Not an InteractiveWidget: it keeps its own list of holding pointers and has no interactable
    // flag or tint.
    registry.add<PointerEvents>("PointerEvents");
    // The shared fields, such as interactable and normalColor, come in through describeWidget,
    // which Slider calls from its own describe; InteractiveWidget therefore needs no name of its
    // own.
    registry.add<Slider>("Slider");
    registry.add<Toggle>("Toggle");
    registry.add<TouchJoystick>("TouchJoystick");
    registry.add<SwipePad>("SwipePad");
    registry.add<EventSystem>("EventSystem");
    registry.add<PointerKeyboardModule>("PointerKeyboardModule");
    registry.add<HideAfter>("HideAfter");
    registry.add<Closable>("Closable");
    registry.add<Concealable>("Concealable");
    registry.add<FocusScope>("FocusScope");
    registry.add<FrameRateCounter>("FrameRateCounter");
}

} // namespace ah
