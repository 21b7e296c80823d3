// Types that only the NF-e service unit brings to the schema, member for member.
#include "contracts/fiscal/WSNFeSchema.h"

using namespace contracts::flags;

namespace WSNFe {

namespace {
// A row holds the member's name, its schema type and flags. In this file strings, structures and
// arrays are OptNil, while numbers, booleans and nearly all enumerations are Opt: they may be left
// out but are not marked nillable. Rows are sorted by name in each table, unlike operation
// parameters, so a new member goes in its sorted place.
constexpr contracts::Member CanhotoNotaFiscal_members[] = {
    {"Arquivo", &contracts::xs::String, OptNil},
    {"Extensao", &contracts::xs::String, OptNil}};
}

// The template argument ties the description to the C++ class, while the string is the schema's
// name for it; renaming the class does not change the string. constinit makes the compiler reject
// an initialiser that needs run-time code, so code running during static initialisation finds the
// description complete.
constinit const contracts::SchemaType CanhotoNotaFiscal::type
    = contracts::complexType<CanhotoNotaFiscal>("CanhotoNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, CanhotoNotaFiscal_members);

namespace {
// Destinatario is a whole Pessoa structure from WSCargas. The table stores only the address of its
// description, so it does not matter which file's objects are initialised first.
constexpr contracts::Member CanhotoAvulso_members[] = {
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"Destinatario", &WSCargas::Pessoa::type, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"PDF", &contracts::xs::String, OptNil},
    {"SituacaoCanhoto", &WSCargas::SituacaoCanhoto, Opt}};
}

constinit const contracts::SchemaType CanhotoAvulso::type
    = contracts::complexType<CanhotoAvulso>("CanhotoAvulso", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, CanhotoAvulso_members);

namespace {
// The member TipoNotaFiscalIntegrada has the same name as its enumeration type; the string is the
// member, the qualified name the type. AverbacaoNF wraps the same Averbacao structure that one
// operation also takes as a parameter of its own.
constexpr contracts::Member TokenNF_members[] = {
    {"AverbacaoNF", &WSCargas::Averbacao::type, OptNil},
    {"TipoNotaFiscalIntegrada", &WSNFe::TipoNotaFiscalIntegrada, Opt},
    {"Token", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType TokenNF::type
    = contracts::complexType<TokenNF>("TokenNF", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, TokenNF_members);

namespace {
// Status is the StatusNfe enumeration here, but a boolean in the Retorno tables further down.
constexpr contracts::Member NotaFiscalChave_members[] = {
    {"ChaveNFe", &contracts::xs::String, OptNil},
    {"NumeroFatura", &contracts::xs::String, OptNil},
    {"Status", &WSNFe::StatusNfe, Opt},
    {"TipoNotaFiscalIntegrada", &WSNFe::TipoNotaFiscalIntegrada, Opt}};
}

constinit const contracts::SchemaType NotaFiscalChave::type
    = contracts::complexType<NotaFiscalChave>("NotaFiscalChave", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, NotaFiscalChave_members);

namespace {
// Serie is a string, although EnviarImagemCanhoto takes serieNota as an xs::Int. A series written
// 001 keeps its zeros here but becomes 1 as an integer, so compare the two with care.
constexpr contracts::Member DadosNotaFiscal_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"CodigoIntegracaoDestinatario", &contracts::xs::String, OptNil},
    {"CodigoIntegracaoEmitente", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType DadosNotaFiscal::type
    = contracts::complexType<DadosNotaFiscal>("DadosNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_NFe, DadosNotaFiscal_members);

namespace {
// TipoCompra is the one enumeration member in this file marked OptNil, so it can be absent, nil or
// a value. The sorting is by character code: CNPJResponsavel precedes CodigoAgendamentoPorto
// because capital N comes before small o.
constexpr contracts::Member MDFe_ValePedagio_members[] = {
    {"CNPJFornecedor", &contracts::xs::String, OptNil},
    {"CNPJResponsavel", &contracts::xs::String, OptNil},
    {"CodigoAgendamentoPorto", &contracts::xs::String, OptNil},
    {"NumeroComprovante", &contracts::xs::String, OptNil},
    {"QuantidadeEixos", &contracts::xs::Int, Opt},
    {"TipoCompra", &WSNFe::TipoCompraValePedagio, OptNil},
    {"ValorValePedagio", &contracts::xs::Decimal, Opt}};
}

// The schema name contains a dot, which a C++ identifier cannot, hence the underscore in the class
// name only.
constinit const contracts::SchemaType MDFe_ValePedagio::type
    = contracts::complexType<MDFe_ValePedagio>("MDFe.ValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_MDFe, MDFe_ValePedagio_members);

namespace {
// The four Paginacao tables share this shape: the items of one page and a record count. They
// differ only in the array type and the item name. This one alone uses an array type from WSCargas
// instead of one defined below.
constexpr contracts::Member PaginacaoOfNotaFiscal6G1AQy_Sx_members[] = {
    {"Itens", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, OptNil, "NotaFiscal"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfNotaFiscal6G1AQy_Sx::type
    = contracts::complexType<PaginacaoOfNotaFiscal6G1AQy_Sx>("PaginacaoOfNotaFiscal6G1AQy_Sx", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfNotaFiscal6G1AQy_Sx_members);

namespace {
// ArrayOfCanhoto is defined further down; its address can be taken here because the header has
// already declared it.
constexpr contracts::Member PaginacaoOfCanhoto6G1AQy_Sx_members[] = {
    {"Itens", &WSNFe::ArrayOfCanhoto, OptNil, "Canhoto"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCanhoto6G1AQy_Sx::type
    = contracts::complexType<PaginacaoOfCanhoto6G1AQy_Sx>("PaginacaoOfCanhoto6G1AQy_Sx", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCanhoto6G1AQy_Sx_members);

namespace {
constexpr contracts::Member PaginacaoOfCanhotoAvulso6G1AQy_Sx_members[] = {
    {"Itens", &WSNFe::ArrayOfCanhotoAvulso, OptNil, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCanhotoAvulso6G1AQy_Sx::type
    = contracts::complexType<PaginacaoOfCanhotoAvulso6G1AQy_Sx>("PaginacaoOfCanhotoAvulso6G1AQy_Sx", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCanhotoAvulso6G1AQy_Sx_members);

namespace {
// Follows the same shape, but its wrapper and its items live in different namespaces, so elements
// inside Itens are qualified differently from Itens itself.
constexpr contracts::Member PaginacaoOfDadosNotaFiscalgj5B5PAD_members[] = {
    {"Itens", &WSNFe::ArrayOfDadosNotaFiscal, OptNil, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfDadosNotaFiscalgj5B5PAD::type
    = contracts::complexType<PaginacaoOfDadosNotaFiscalgj5B5PAD>("PaginacaoOfDadosNotaFiscalgj5B5PAD", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfDadosNotaFiscalgj5B5PAD_members);

namespace {
// The five Retorno tables in this file have the same rows and differ only in the type of Objeto.
// As Objeto is OptNil, a reply may carry Status and Mensagem with no payload, so readers must
// check it before going into Itens. DataRetorno is a string, not an xs::DateTime.
constexpr contracts::Member RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSNFe::PaginacaoOfNotaFiscal6G1AQy_Sx::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>("RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU_members);

namespace {
// Objeto is the structure itself, not a page, so there is no Itens level to go through.
constexpr contracts::Member RetornoOfCanhotoNotaFiscal6G1AQy_Sx_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSNFe::CanhotoNotaFiscal::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfCanhotoNotaFiscal6G1AQy_Sx::type
    = contracts::complexType<RetornoOfCanhotoNotaFiscal6G1AQy_Sx>("RetornoOfCanhotoNotaFiscal6G1AQy_Sx", kUnit, ns::Dc_VEZ_WebService, RetornoOfCanhotoNotaFiscal6G1AQy_Sx_members);

namespace {
// From the reply of BuscarCanhotosAvulsos the path to a recipient is Objeto, Itens, CanhotoAvulso,
// Destinatario, and each of these steps may be nil or absent.
constexpr contracts::Member RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU>("RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU_members);

namespace {
// Pages of the shared Canhoto, easily confused with the single CanhotoNotaFiscal reply above.
constexpr contracts::Member RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSNFe::PaginacaoOfCanhoto6G1AQy_Sx::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU>("RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU_members);

namespace {
// The suffix differs from that of the other wrappers and belongs to the schema name, so copy it
// exactly in both the class and the string.
constexpr contracts::Member RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSNFe::PaginacaoOfDadosNotaFiscalgj5B5PAD::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU>("RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU_members);

// The *& cancels out, leaving NotaFiscalChave::type itself as the argument. That object is const
// but not constexpr, so under constinit arrayType can use its address but not read its contents.
constinit const contracts::SchemaType ArrayOfNotaFiscalChave = contracts::arrayType("ArrayOfNotaFiscalChave", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&WSNFe::NotaFiscalChave::type);

// Only the array is defined here; the item description stays with WSCargas, so a change to Canhoto
// there reaches this array too.
constinit const contracts::SchemaType ArrayOfCanhoto = contracts::arrayType("ArrayOfCanhoto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&WSCargas::Canhoto::type);

constinit const contracts::SchemaType ArrayOfCanhotoAvulso = contracts::arrayType("ArrayOfCanhotoAvulso", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&WSNFe::CanhotoAvulso::type);

constinit const contracts::SchemaType ArrayOfTokenNF = contracts::arrayType("ArrayOfTokenNF", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&WSNFe::TokenNF::type);

// Uses the namespace of its items, DadosNotaFiscal, not the one given to the four arrays above.
constinit const contracts::SchemaType ArrayOfDadosNotaFiscal = contracts::arrayType("ArrayOfDadosNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_NFe, *&WSNFe::DadosNotaFiscal::type);

// Built as an array whose item is an unsigned byte, so the upload operations can point at it like
// at any other schema type.
constinit const contracts::SchemaType StreamBody = contracts::arrayType("StreamBody", kUnit, ns::Msg, *&contracts::xs::UnsignedByte);

namespace {
// These strings are the values as the schema spells them, accents and all other marks left out. No
// numeric codes accompany them.
constexpr const char *StatusNfe_values[] = {"Autorizado", "Cancelado"};
}

constinit const contracts::SchemaType StatusNfe = contracts::enumeration("StatusNfe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, StatusNfe_values);

namespace {
// Both TokenNF and NotaFiscalChave use this list, so a value added here becomes valid in both.
constexpr const char *TipoNotaFiscalIntegrada_values[] = {"Faturamento", "RemessaPallet"};
}

constinit const contracts::SchemaType TipoNotaFiscalIntegrada = contracts::enumeration("TipoNotaFiscalIntegrada", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoNotaFiscalIntegrada_values);

namespace {
// Nenhum is a value in its own right. Since TipoCompra is also OptNil, a reader may meet Nenhum,
// nil or no element at all and has to handle the three cases.
constexpr const char *TipoCompraValePedagio_values[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
}

constinit const contracts::SchemaType TipoCompraValePedagio = contracts::enumeration("TipoCompraValePedagio", kUnit, ns::Dc_Dominio_Enumeradores, TipoCompraValePedagio_values);

} // namespace WSNFe
