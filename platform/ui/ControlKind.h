#pragma once

namespace kv::ui {

// The class of a control as the window routines test it: exactly ("is this a plain edit and
// not something derived from one") or by descent ("any text-editing control"). Kinds form a
// tree; a layer above may add its own kinds under these.
struct ControlKind
{
    const char *name;
    const ControlKind *parent;

    constexpr bool inheritsFrom(const ControlKind &ancestor) const
    {
        for (const ControlKind *k = this; k; k = k->parent) {
            if (k == &ancestor)
                return true;
        }
        return false;
    }
};

namespace kinds {

inline constexpr ControlKind Component{"Component", nullptr};
inline constexpr ControlKind MenuItem{"MenuItem", &Component};
inline constexpr ControlKind PopupMenu{"PopupMenu", &Component};
inline constexpr ControlKind Control{"Control", &Component};
inline constexpr ControlKind Form{"Form", &Control};

// Controls drawn on their parent (no window of their own).
inline constexpr ControlKind Label{"Label", &Control};
inline constexpr ControlKind DBText{"DBText", &Control};
inline constexpr ControlKind SpeedButton{"SpeedButton", &Control};
inline constexpr ControlKind Bevel{"Bevel", &Control};

inline constexpr ControlKind WinControl{"WinControl", &Control};
inline constexpr ControlKind Panel{"Panel", &WinControl};
inline constexpr ControlKind GroupBox{"GroupBox", &WinControl};
inline constexpr ControlKind ToolBar{"ToolBar", &WinControl};
inline constexpr ControlKind PageControl{"PageControl", &WinControl};
inline constexpr ControlKind TabSheet{"TabSheet", &WinControl};
inline constexpr ControlKind Button{"Button", &WinControl};

// Text editors: everything below CustomEdit counts as "a text-editing control".
inline constexpr ControlKind CustomEdit{"CustomEdit", &WinControl};
inline constexpr ControlKind Edit{"Edit", &CustomEdit};
inline constexpr ControlKind MaskEdit{"MaskEdit", &CustomEdit};
inline constexpr ControlKind DBEdit{"DBEdit", &CustomEdit};
inline constexpr ControlKind CustomMemo{"CustomMemo", &CustomEdit};
inline constexpr ControlKind Memo{"Memo", &CustomMemo};
inline constexpr ControlKind DBMemo{"DBMemo", &CustomMemo};
// The date editors of the RxLib pack are edits with a button.
inline constexpr ControlKind RxDateEdit{"RxDateEdit", &CustomEdit};
inline constexpr ControlKind RxDBDateEdit{"RxDBDateEdit", &CustomEdit};

inline constexpr ControlKind CustomCheckBox{"CustomCheckBox", &WinControl};
inline constexpr ControlKind CheckBox{"CheckBox", &CustomCheckBox};
inline constexpr ControlKind DBCheckBox{"DBCheckBox", &CustomCheckBox};
inline constexpr ControlKind CustomRadioGroup{"CustomRadioGroup", &WinControl};
inline constexpr ControlKind RadioGroup{"RadioGroup", &CustomRadioGroup};
inline constexpr ControlKind DBRadioGroup{"DBRadioGroup", &CustomRadioGroup};
inline constexpr ControlKind CustomComboBox{"CustomComboBox", &WinControl};
inline constexpr ControlKind ComboBox{"ComboBox", &CustomComboBox};
inline constexpr ControlKind DBComboBox{"DBComboBox", &CustomComboBox};
inline constexpr ControlKind DBLookupComboBox{"DBLookupComboBox", &WinControl};
inline constexpr ControlKind RxDBLookupCombo{"RxDBLookupCombo", &WinControl};

inline constexpr ControlKind CustomDBGrid{"CustomDBGrid", &WinControl};
inline constexpr ControlKind DBGrid{"DBGrid", &CustomDBGrid};

// The grid pack's grid and editors (their own tree, not text edits of the toolkit).
inline constexpr ControlKind PackGrid{"PackGrid", &WinControl};
inline constexpr ControlKind PackEdit{"PackEdit", &WinControl};
inline constexpr ControlKind PackDateEdit{"PackDateEdit", &PackEdit};
inline constexpr ControlKind PackDBDateEdit{"PackDBDateEdit", &PackEdit};
inline constexpr ControlKind PackRadioGroup{"PackRadioGroup", &PackEdit};
inline constexpr ControlKind PackDBRadioGroup{"PackDBRadioGroup", &PackEdit};
inline constexpr ControlKind PackDBCheckBox{"PackDBCheckBox", &PackEdit};
inline constexpr ControlKind PackDBCalcEdit{"PackDBCalcEdit", &PackEdit};
inline constexpr ControlKind PackDBMemo{"PackDBMemo", &PackEdit};

} // namespace kinds

} // namespace kv::ui
