// What the content buttons have in common.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

namespace pemby {

/// The argument is the widget's own object, on which the handler finds the widget and its record.
using MyOnClickEvent = Event<GameObject&>;

/// Makes an object a button when it starts, and reports the clicks.
class ClickWidget : public Component {
public:
    MyOnClickEvent MyOnClick;
    Ref<GameObject> bbtn;  ///< Receives the clicks; the widget's own object unless set.

    /// A click before the widget has its record is logged with `str`, and dropped.
    void btnClick(const std::string& str);

protected:
    void Start() override;
    virtual bool HasRecord() const { return true; }
    virtual GameObject& ClickObject() const { return bbtn ? *bbtn : Object(); }
};

/// A plain button, without a record.
class BaseDfButton : public ClickWidget {};

}  // namespace pemby
