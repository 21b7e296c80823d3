/*
 * Stores the values of a contract object in one slot per member and checks each write against the
 * schema type before changing anything. The constructor walks the type chain base first and builds
 * the slots, whose number stays fixed from then on. Value accessors turn a name into a slot
 * through slot, which throws on a mismatch; setters then check the value, replace it and mark it
 * written, while getters read the slot's variant and fall back to an empty value. The ownership
 * checks in setObject and setObjects prevent cycles, which the recursive owns and the destructor
 * rely on.
 */
#include "contracts/logistics/ContractObject.h"

#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <QList>

#include <limits>
#include <stdexcept>

namespace contracts {

namespace {

using kv::soap::TypeKind;

// Being noreturn, it lets callers use a pointer straight after the null check that calls it.
[[noreturn]] void refuse(const SchemaType &type, QStringView member, const char *why)
{
    throw std::invalid_argument(type.specName().toStdString() + "."
                                + member.toString().toStdString() + ": " + why);
}

// The chain of types from the contract base down to `type`, so members come base first.
QList<const SchemaType *> levelsBaseFirst(const SchemaType &type)
{
    // Prepending reverses the walk: for C derived from B derived from A, the loop visits C, B, A
    // and the list ends as A, B, C.
    QList<const SchemaType *> levels;
    for (const SchemaType *t = &type; t; t = t->parentType())
        levels.prepend(t);
    return levels;
}

// An array with no item type counts as a value array. An Objects slot therefore has a non-null
// itemType, which setObjects dereferences without a check.
bool isValueArray(const SchemaType &arrayType)
{
    return !arrayType.itemType || !arrayType.itemType->isObjectType();
}

bool isIntegerKind(ValueKind kind)
{
    return kind == ValueKind::Int || kind == ValueKind::Long || kind == ValueKind::Short
           || kind == ValueKind::UnsignedByte;
}

// The default branch covers Long, whose range is that of qint64 itself. An unsignedByte takes 0 to
// 255, so 256 and -1 are refused.
bool fitsIntegerKind(ValueKind kind, qint64 v)
{
    switch (kind) {
    case ValueKind::Int:
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    case ValueKind::Short:
        return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    case ValueKind::UnsignedByte:
        return v >= 0 && v <= std::numeric_limits<quint8>::max();
    default:
        return true;
    }
}

// Same XML type, or a type derived from it; a unit's own copy of a shared type counts as the
// same type, since the schema identifies types by namespace and XML name.
bool isOfType(const SchemaType &actual, const SchemaType &wanted)
{
    for (const SchemaType *t = &actual; t; t = t->parentType()) {
        if (t == &wanted || (t->ns == wanted.ns && t->xml() == wanted.xml()))
            return true;
    }
    return false;
}

// Decimal and dateTime members are settled by the C++ class of the object alone. Anything else
// must be a ContractObject whose type chain reaches the member's type, so a derived object fits a
// base-typed member but not the reverse.
bool fitsObjectMember(const kv::soap::TRemotable &object, const SchemaType &memberType)
{
    if (memberType.valueKind == ValueKind::Decimal)
        return dynamic_cast<const kv::soap::TXSDecimal *>(&object) != nullptr;
    if (memberType.valueKind == ValueKind::DateTime)
        return dynamic_cast<const kv::soap::TXSDateTime *>(&object) != nullptr;
    const auto *contract = dynamic_cast<const ContractObject *>(&object);
    return contract && isOfType(contract->schemaType(), memberType);
}

bool fitsValueItem(const QVariant &item, const SchemaType &itemType)
{
    // Enumerations come first so that their items are judged as ordinals whatever their valueKind.
    // With a valueCount of 3, ordinals 0 to 2 pass; the typeId test is needed because toInt would
    // also convert a string such as "2".
    if (itemType.kind == TypeKind::Enumeration) {
        bool ok = false;
        const int ordinal = item.toInt(&ok);
        return ok && item.typeId() == QMetaType::Int && ordinal >= 0
               && ordinal < itemType.valueCount;
    }
    switch (itemType.valueKind) {
    case ValueKind::String:
        return item.typeId() == QMetaType::QString;
    case ValueKind::Int:
    case ValueKind::Short:
    case ValueKind::UnsignedByte:
    case ValueKind::Long: {
        // toLongLong also converts strings and doubles, so the held type is tested too: a double
        // 3.0 converts but is refused. An int 40000 passes that test and then fails the range of a
        // short.
        bool ok = false;
        const qint64 v = item.toLongLong(&ok);
        const int id = item.typeId();
        const bool integral = id == QMetaType::Int || id == QMetaType::LongLong
                              || id == QMetaType::UInt || id == QMetaType::Short
                              || id == QMetaType::UChar;
        return ok && integral && fitsIntegerKind(itemType.valueKind, v);
    }
    case ValueKind::Boolean:
        return item.typeId() == QMetaType::Bool;
    case ValueKind::Double:
        return item.typeId() == QMetaType::Double;
    default:
        return true; // anyType items hold any plain value
    }
}

} // namespace

ContractObject::ContractObject(const SchemaType &type)
    : m_type(type)
{
    // Base-first slots give memberNames and storedMembers their order. Each slot keeps a pointer
    // into the type's member table, so the table must outlive the object.
    for (const SchemaType *level : levelsBaseFirst(type)) {
        for (const Member &m : level->ownMembers()) {
            Slot s;
            s.member = &m;
            s.level = level;
            if (m.type->kind == TypeKind::Array)
                s.holding = isValueArray(*m.type) ? Holding::Values : Holding::Objects;
            else if (m.type->isObjectType())
                s.holding = Holding::Object;
            m_slots.push_back(std::move(s));
        }
    }
}

ContractObject::~ContractObject()
{
    // Each level frees what it declares, the most derived first, as each class's destructor
    // would before running its base's.
    for (const SchemaType *t = &m_type; t; t = t->parentType())
        freeLevel(t);
}

void ContractObject::freeLevel(const SchemaType *level) noexcept
{
    // Arrays of contract objects first, item by item, then the single objects, each group in
    // member order.
    for (Slot &s : m_slots) {
        // The level pointers come from the same parentType chain that the destructor walks, so
        // comparing addresses is enough.
        if (s.level != level || s.holding != Holding::Objects)
            continue;
        if (auto *items = std::get_if<ObjectArray>(&s.value)) {
            // Items are reset one by one because std::vector leaves the order in which it destroys
            // its elements unspecified; this loop fixes it as first to last.
            for (auto &item : *items)
                item.reset();
            items->clear();
        }
    }
    for (Slot &s : m_slots) {
        if (s.level != level || s.holding != Holding::Object)
            continue;
        if (auto *object = std::get_if<std::unique_ptr<kv::soap::TRemotable>>(&s.value))
            object->reset();
    }
}

const ContractObject::Slot *ContractObject::find(QStringView member) const
{
    // A derived type's own member hides a base member of the same name.
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        // With a member X in both base and derived type, the slots run base X, derived X, and the
        // backward search meets the derived one first. The base slot is then out of reach by name,
        // though memberNames still lists it.
        if (QLatin1StringView(it->member->name) == member)
            return &*it;
    }
    return nullptr;
}

const ContractObject::Slot &ContractObject::slot(QStringView member, Holding holding,
                                                 ValueKind kind) const
{
    const Slot *s = find(member);
    if (!s)
        refuse(m_type, member, "no such member");
    if (s->holding != holding)
        refuse(m_type, member, "member holds another kind of value");
    // ValueKind::Int stands for all four integer kinds here; other kinds must match exactly.
    // Enumerations are refused even on a matching kind, which leaves them to setEnum and
    // enumOrdinal; those pass None and test the type themselves.
    if (kind != ValueKind::None) {
        const SchemaType &t = *s->member->type;
        const bool matches = kind == ValueKind::Int ? isIntegerKind(t.valueKind)
                                                    : t.valueKind == kind;
        if (!matches || t.kind == TypeKind::Enumeration)
            refuse(m_type, member, "member is of another type");
    }
    return *s;
}

ContractObject::Slot &ContractObject::slot(QStringView member, Holding holding, ValueKind kind)
{
    // as_const picks the const overload; without it this function would call itself endlessly.
    return const_cast<Slot &>(std::as_const(*this).slot(member, holding, kind));
}

void ContractObject::written(Slot &s)
{
    // Setters call this last, after the checks that may throw, so a refused write leaves the flag
    // alone.
    if (s.member->isOptional())
        s.specified = true;
}

QStringList ContractObject::memberNames() const
{
    QStringList names;
    for (const Slot &s : m_slots)
        names.append(QString::fromUtf8(s.member->name));
    return names;
}

bool ContractObject::hasMember(QStringView member) const
{
    return find(member) != nullptr;
}

bool ContractObject::isStored(QStringView member) const
{
    const Slot *s = find(member);
    if (!s)
        refuse(m_type, member, "no such member");
    // A non-optional member counts as stored even if nothing was ever written to it.
    return !s->member->isOptional() || s->specified;
}

bool ContractObject::isSpecified(QStringView member) const
{
    const Slot *s = find(member);
    if (!s)
        refuse(m_type, member, "no such member");
    if (!s->member->isOptional())
        refuse(m_type, member, "member is not optional and has no specified flag");
    return s->specified;
}

QStringList ContractObject::storedMembers() const
{
    QStringList names;
    for (const Slot &s : m_slots) {
        if (!s.member->isOptional() || s.specified)
            names.append(QString::fromUtf8(s.member->name));
    }
    return names;
}

void ContractObject::setString(QStringView member, const QString &value)
{
    Slot &s = slot(member, Holding::Value, ValueKind::String);
    s.value = value;
    written(s);
}

void ContractObject::setInteger(QStringView member, qint64 value)
{
    Slot &s = slot(member, Holding::Value, ValueKind::Int);
    // slot has let in any integer kind, so the member's real type sets the range here: 300 into an
    // unsignedByte throws and the old value stays.
    if (!fitsIntegerKind(s.member->type->valueKind, value))
        refuse(m_type, member, "value out of range");
    s.value = value;
    written(s);
}

void ContractObject::setBoolean(QStringView member, bool value)
{
    Slot &s = slot(member, Holding::Value, ValueKind::Boolean);
    s.value = value;
    written(s);
}

void ContractObject::setDouble(QStringView member, double value)
{
    Slot &s = slot(member, Holding::Value, ValueKind::Double);
    s.value = value;
    written(s);
}

void ContractObject::setEnum(QStringView member, int ordinal)
{
    Slot &s = slot(member, Holding::Value);
    const SchemaType &t = *s.member->type;
    if (t.kind != TypeKind::Enumeration)
        refuse(m_type, member, "member is not an enumeration");
    if (ordinal < 0 || ordinal >= t.valueCount)
        refuse(m_type, member, "not a value of the enumeration");
    // Kept as a qint64 because enumOrdinal looks for that alternative; in any other one the value
    // would read back as 0.
    s.value = qint64(ordinal);
    written(s);
}

void ContractObject::setEnum(QStringView member, const QString &valueName)
{
    const Slot &s = slot(member, Holding::Value);
    if (s.member->type->kind != TypeKind::Enumeration)
        refuse(m_type, member, "member is not an enumeration");
    // A negative result means an unknown name. A known one goes to the ordinal overload, which
    // stores it and sets the flag.
    const int ordinal = s.member->type->ordinalOf(valueName);
    if (ordinal < 0)
        refuse(m_type, member, "not a value of the enumeration");
    setEnum(member, ordinal);
}

void ContractObject::setAny(QStringView member, const QVariant &value)
{
    Slot &s = slot(member, Holding::Value, ValueKind::AnyType);
    s.value = value;
    written(s);
}

void ContractObject::setDocument(QStringView member, kv::soap::XMLDocumentRef document)
{
    Slot &s = slot(member, Holding::Value, ValueKind::Document);
    s.value = std::move(document);
    written(s);
}

void ContractObject::setObject(QStringView member,
                               std::unique_ptr<kv::soap::TRemotable> &&object)
{
    Slot &s = slot(member, Holding::Object);
    if (object) {
        if (!fitsObjectMember(*object, *s.member->type))
            refuse(m_type, member, "object is of another type");
        // If A holds B, placing A in B would make each own the other and neither would ever be
        // freed. The check asks A whether it owns B, and owns also answers true for the object
        // itself.
        const auto *contract = dynamic_cast<const ContractObject *>(object.get());
        if (contract && contract->owns(this))
            refuse(m_type, member, "an object cannot hold itself or its owner");
    }
    // The object held before goes now; keeping it would leave it with no owner.
    s.value = std::move(object);
    written(s);
}

void ContractObject::setObjects(QStringView member, ObjectArray &&items)
{
    Slot &s = slot(member, Holding::Objects);
    const SchemaType &itemType = *s.member->type->itemType;
    // The checks run before the slot is touched, so a refused array leaves the member and the
    // caller's items as they were. Null items are accepted and keep their position.
    for (const auto &item : items) {
        if (!item)
            continue;
        if (!fitsObjectMember(*item, itemType))
            refuse(m_type, member, "item is of another type");
        const auto *contract = dynamic_cast<const ContractObject *>(item.get());
        if (contract && contract->owns(this))
            refuse(m_type, member, "an object cannot hold itself or its owner");
    }
    // Two unique_ptrs on one address would delete it twice. Each pair is compared once, so 4 items
    // take 6 comparisons; null items may repeat.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i] && items[i] == items[j])
                refuse(m_type, member, "one object placed twice");
        }
    }
    if (auto *old = std::get_if<ObjectArray>(&s.value)) {
        for (auto &item : *old)
            item.reset();
    }
    s.value = std::move(items);
    written(s);
}

void ContractObject::setValues(QStringView member, const QVariantList &items)
{
    Slot &s = slot(member, Holding::Values);
    // An array without an item type gets no item checks. Otherwise one bad item refuses the entire
    // list before the member changes.
    if (const SchemaType *itemType = s.member->type->itemType) {
        for (const QVariant &item : items) {
            if (!fitsValueItem(item, *itemType))
                refuse(m_type, member, "item is of another type");
        }
    }
    s.value = items;
    written(s);
}

QString ContractObject::string(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::String);
    // A slot never written holds monostate, so get_if gives null and the answer is an empty
    // string. The other getters fall back in the same way; for an optional member, isSpecified
    // tells such a default from a written value.
    const auto *v = std::get_if<QString>(&s.value);
    return v ? *v : QString();
}

qint64 ContractObject::integer(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::Int);
    const auto *v = std::get_if<qint64>(&s.value);
    return v ? *v : 0;
}

bool ContractObject::boolean(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::Boolean);
    const auto *v = std::get_if<bool>(&s.value);
    return v && *v;
}

double ContractObject::real(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::Double);
    const auto *v = std::get_if<double>(&s.value);
    return v ? *v : 0.0;
}

int ContractObject::enumOrdinal(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value);
    if (s.member->type->kind != TypeKind::Enumeration)
        refuse(m_type, member, "member is not an enumeration");
    const auto *v = std::get_if<qint64>(&s.value);
    // An unwritten enumeration reads as ordinal 0, just like one set to its first value.
    return v ? int(*v) : 0;
}

QString ContractObject::enumName(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value);
    return s.member->type->valueName(enumOrdinal(member));
}

QVariant ContractObject::any(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::AnyType);
    const auto *v = std::get_if<QVariant>(&s.value);
    return v ? *v : QVariant();
}

kv::soap::XMLDocumentRef ContractObject::document(QStringView member) const
{
    const Slot &s = slot(member, Holding::Value, ValueKind::Document);
    const auto *v = std::get_if<kv::soap::XMLDocumentRef>(&s.value);
    return v ? *v : nullptr;
}

kv::soap::TRemotable *ContractObject::object(QStringView member) const
{
    const Slot &s = slot(member, Holding::Object);
    const auto *v = std::get_if<std::unique_ptr<kv::soap::TRemotable>>(&s.value);
    // The member keeps ownership; the pointer goes stale once setObject replaces the object or
    // this object is destroyed.
    return v ? v->get() : nullptr;
}

const ObjectArray &ContractObject::objects(QStringView member) const
{
    // One shared empty array stands in for a slot never written, so that a reference can be
    // returned. That reference keeps showing an empty array after a later setObjects, so ask again
    // after a write.
    static const ObjectArray empty;
    const Slot &s = slot(member, Holding::Objects);
    const auto *v = std::get_if<ObjectArray>(&s.value);
    return v ? *v : empty;
}

QVariantList ContractObject::values(QStringView member) const
{
    const Slot &s = slot(member, Holding::Values);
    const auto *v = std::get_if<QVariantList>(&s.value);
    return v ? *v : QVariantList();
}

bool ContractObject::owns(const kv::soap::TRemotable *target) const
{
    if (target == this)
        return true;
    for (const Slot &s : m_slots) {
        if (const auto *object = std::get_if<std::unique_ptr<kv::soap::TRemotable>>(&s.value)) {
            // Decimal and dateTime objects fail this cast, so only their address is compared. The
            // recursion ends because the setters refuse to build cycles.
            const auto *contract = dynamic_cast<const ContractObject *>(object->get());
            if (object->get() == target || (contract && contract->owns(target)))
                return true;
        } else if (const auto *items = std::get_if<ObjectArray>(&s.value)) {
            for (const auto &item : *items) {
                const auto *contract = dynamic_cast<const ContractObject *>(item.get());
                if (item.get() == target || (contract && contract->owns(target)))
                    return true;
            }
        }
    }
    return false;
}

} // namespace contracts
