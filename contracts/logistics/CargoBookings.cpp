// Booking messages. Their members are plain fields, always written.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Each message is described by rows holding an XML name, the address of the value's type
// descriptor and flags; complexType turns the rows into that type's static descriptor. Booking
// points at Status, Portage and Container, which point further down, and these may be defined
// later because only addresses are taken. Rows hold no member pointer, so a row by itself does not
// name its C++ field. Nil marks a member that may be null, 0 one that must carry a value: a null
// ClientReference is still written, and a ModeOfTransport of 0 goes out as 0.
constexpr contracts::Member Booking_members[] = {
    {"ProtocolReferenceIntegration", &contracts::xs::String, Nil},
    {"ClientReference", &contracts::xs::String, Nil},
    {"Reference", &contracts::xs::String, Nil},
    {"ModeOfTransport", &contracts::xs::Int, 0},
    {"TypeOfTransport", &contracts::xs::Int, 0},
    {"Status", &BookingStatus::type, Nil},
    {"Portage", &BookingPortage::type, Nil},
    {"Container", &BookingContainer::type, Nil}};
}
// constinit makes the build fail unless this descriptor can be initialized at compile time, so
// other static objects can use it during start-up whatever the link order. No row count is passed,
// so a new row needs no edit here.
constinit const contracts::SchemaType Booking::type
    = contracts::complexType<Booking>("Booking", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, Booking_members);

namespace {
// The sea and air details are separate nillable members and nothing in the table makes them
// exclusive. Both may be null or both filled, so check each one before reading it.
constexpr contracts::Member BookingStatus_members[] = {
    {"ShipmentStatus", &contracts::xs::Int, 0},
    {"StatusMaritme", &BookingStatusMaritme::type, Nil},
    {"StatusAir", &BookingStatusAir::type, Nil}};
}
constinit const contracts::SchemaType BookingStatus::type
    = contracts::complexType<BookingStatus>("BookingStatus", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingStatus_members);

namespace {
// StatusDateTime has flags 0, so an unknown time cannot be sent as null. UTCTimeDifference travels
// beside it as separate text.
constexpr contracts::Member BookingStatusMaritme_members[] = {
    {"StatusCode", &contracts::xs::String, Nil},
    {"StatusDateTime", &contracts::xs::DateTime, 0},
    {"UTCTimeDifference", &contracts::xs::String, Nil},
    {"StatusLocation", &contracts::xs::String, Nil},
    {"StatusRemarks", &contracts::xs::String, Nil}};
}
constinit const contracts::SchemaType BookingStatusMaritme::type
    = contracts::complexType<BookingStatusMaritme>("BookingStatusMaritme", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingStatusMaritme_members);

namespace {
// Same rows as the maritime table minus StatusRemarks. The types are independent, so a change to a
// shared row has to be made in both.
constexpr contracts::Member BookingStatusAir_members[] = {
    {"StatusCode", &contracts::xs::String, Nil},
    {"StatusDateTime", &contracts::xs::DateTime, 0},
    {"UTCTimeDifference", &contracts::xs::String, Nil},
    {"StatusLocation", &contracts::xs::String, Nil}};
}
constinit const contracts::SchemaType BookingStatusAir::type
    = contracts::complexType<BookingStatusAir>("BookingStatusAir", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingStatusAir_members);

namespace {
// These are single objects, not arrays, so one booking carries at most one RoutingInformation.
constexpr contracts::Member BookingPortage_members[] = {
    {"Freight", &BookingPortageFreight::type, Nil},
    {"RoutingInformation", &BookingPortageRoutingInformation::type, Nil},
    {"CargoDetails", &BookingPortageCargoDetails::type, Nil}};
}
constinit const contracts::SchemaType BookingPortage::type
    = contracts::complexType<BookingPortage>("BookingPortage", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingPortage_members);

namespace {
// None of the DateTime rows is nillable, so a date that is not yet known has no null form.
// BookingNumber is an Int and cannot carry letters or leading zeros.
constexpr contracts::Member BookingPortageFreight_members[] = {
    {"BookingDate", &contracts::xs::DateTime, 0},
    {"BookingNumber", &contracts::xs::Int, 0},
    {"Despachante", &contracts::xs::String, Nil},
    {"PortOfLoading", &contracts::xs::String, Nil},
    {"PortOfLoadingETS", &contracts::xs::DateTime, 0},
    {"PortOfDischargeETA", &contracts::xs::DateTime, 0},
    {"RevisionOfDeparture", &contracts::xs::DateTime, 0},
    {"Departure", &contracts::xs::DateTime, 0},
    {"RevisionArrival", &contracts::xs::DateTime, 0},
    {"FinalArrival", &contracts::xs::DateTime, 0},
    {"GateOutDestination", &contracts::xs::DateTime, 0},
    {"ShippingLineSCACCode", &contracts::xs::String, Nil},
    {"OceanBLNo", &contracts::xs::String, Nil},
    {"VoyageNo", &contracts::xs::String, Nil},
    {"VesselName", &contracts::xs::String, Nil},
    {"ShipmentMovement", &contracts::xs::Int, 0},
    {"CargoDeadline", &contracts::xs::DateTime, 0},
    {"DraftDeadline", &contracts::xs::DateTime, 0}};
}
constinit const contracts::SchemaType BookingPortageFreight::type
    = contracts::complexType<BookingPortageFreight>("BookingPortageFreight", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingPortageFreight_members);

namespace {
// Names shared with the freight table have other types here: VoyageNo is an Int instead of a
// String, and PortOfLoading is a DateTime instead of a String. Values cannot be copied across by
// name.
constexpr contracts::Member BookingPortageRoutingInformation_members[] = {
    {"RoutingCode", &contracts::xs::Int, 0},
    {"VoyageNo", &contracts::xs::Int, 0},
    {"VesselName", &contracts::xs::String, Nil},
    {"PortOfoadingLocation", &contracts::xs::String, Nil},
    {"PortOfLoading", &contracts::xs::DateTime, 0},
    {"PortOfDischargLocation", &contracts::xs::String, Nil},
    {"PortOfDischarge", &contracts::xs::DateTime, 0}};
}
constinit const contracts::SchemaType BookingPortageRoutingInformation::type
    = contracts::complexType<BookingPortageRoutingInformation>("BookingPortageRoutingInformation", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingPortageRoutingInformation_members);

namespace {
// A count of 0 and an unknown count look alike here; only a null CargoDetails in the parent says
// that nothing was given.
constexpr contracts::Member BookingPortageCargoDetails_members[] = {
    {"TotalNumberOfPackages", &contracts::xs::Int, 0}};
}
constinit const contracts::SchemaType BookingPortageCargoDetails::type
    = contracts::complexType<BookingPortageCargoDetails>("BookingPortageCargoDetails", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingPortageCargoDetails_members);

namespace {
// A wrapper around one nillable object, so there are two levels to check for null before reading
// container data.
constexpr contracts::Member BookingContainer_members[] = {
    {"ContainerDetails", &BookingContainerDetails::type, Nil}};
}
constinit const contracts::SchemaType BookingContainer::type
    = contracts::complexType<BookingContainer>("BookingContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingContainer_members);

namespace {
constexpr contracts::Member BookingContainerDetails_members[] = {
    {"EmptyGate", &contracts::xs::DateTime, 0},
    {"TerminalName", &contracts::xs::String, Nil},
    {"ContainerAtCY", &contracts::xs::DateTime, 0},
    {"ContainerNumber", &contracts::xs::String, Nil},
    {"SealNumber", &contracts::xs::String, Nil},
    {"EmptyGateInDestination", &contracts::xs::DateTime, 0}};
}
constinit const contracts::SchemaType BookingContainerDetails::type
    = contracts::complexType<BookingContainerDetails>("BookingContainerDetails", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, BookingContainerDetails_members);

namespace {
// Unlike the other tables here, these rows are optional: Opt lets the element be left out, and
// OptNil also lets it be null. Status is a plain Boolean, unrelated to the BookingStatus object in
// Booking.
constexpr contracts::Member RetornoBooking_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"ProtocoloReferencia", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoBooking::type
    = contracts::complexType<RetornoBooking>("RetornoBooking", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, RetornoBooking_members);


} // namespace WSCargas
