// Products, channels and freight apportionment of orders.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Describes order products and the records around them: purpose, brand, channels, separation
// lines, freight shares, capacity divisions, packaging and deposits. Embarcador_Pedido_Produto is
// the centre and points to many of the others, either directly or through an array, while the
// freight shares form a tree of their own. Array objects stand at the end, after the records they
// are built from, though tables higher up already use their addresses. PlanoContaCredito and
// PlanoContaDebito share one type, so just the member name tells credit from debit.
constexpr contracts::Member FinalidadeProduto_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"PlanoContaCredito", &PlanoDeConta::type, OptNil},
    {"PlanoContaDebito", &PlanoDeConta::type, OptNil}};
}
constinit const contracts::SchemaType FinalidadeProduto::type
    = contracts::complexType<FinalidadeProduto>("FinalidadeProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, FinalidadeProduto_members);

namespace {
constexpr contracts::Member MarcaProduto_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType MarcaProduto::type
    = contracts::complexType<MarcaProduto>("MarcaProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, MarcaProduto_members);

namespace {
// Filial is the whole branch record, not a code, so a channel also brings in the branch address
// and everything below it. CanalVenda has the same three rows but stays a separate type: a change
// to one channel must be repeated in the other if both are to match.
constexpr contracts::Member CanalEntrega_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil}};
}
constinit const contracts::SchemaType CanalEntrega::type
    = contracts::complexType<CanalEntrega>("CanalEntrega", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, CanalEntrega_members);

namespace {
constexpr contracts::Member CanalVenda_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil}};
}
constinit const contracts::SchemaType CanalVenda::type
    = contracts::complexType<CanalVenda>("CanalVenda", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, CanalVenda_members);

namespace {
// The link between an order and its blocks is the integer ProtocoloPedido, while the blocks are a
// nested array. That array type is still pending, so its items have a name, BlocoCarregamento, but
// no described members yet.
constexpr contracts::Member BlocosPedidosCarregamento_members[] = {
    {"BlocosCarregamento", &Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento, OptNil, "BlocoCarregamento"},
    {"ProtocoloPedido", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType BlocosPedidosCarregamento::type
    = contracts::complexType<BlocosPedidosCarregamento>("BlocosPedidosCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, BlocosPedidosCarregamento_members);

namespace {
// NivelPrioridade is a bare integer: the schema does not say whether 1 ranks above or below 2, so
// code that sorts by it needs that rule from elsewhere.
constexpr contracts::Member LinhaSeparacao_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil},
    {"NivelPrioridade", &contracts::xs::Int, Opt},
    {"Roteiriza", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType LinhaSeparacao::type
    = contracts::complexType<LinhaSeparacao>("LinhaSeparacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, LinhaSeparacao_members);

namespace {
// One component of a freight share. Its amount is a Decimal with Opt, while the code and the
// description are strings with OptNil.
constexpr contracts::Member RateioFreteProdutoComponentes_members[] = {
    {"CodigoIntegracaoComponente", &contracts::xs::String, OptNil},
    {"DescricaoComponente", &contracts::xs::String, OptNil},
    {"ValorRateadoComponete", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType RateioFreteProdutoComponentes::type
    = contracts::complexType<RateioFreteProdutoComponentes>("RateioFreteProdutoComponentes", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, RateioFreteProdutoComponentes_members);

namespace {
// ListaRateioComponentes points to an array object defined near the end of the file, whose items
// are the component record above. The amounts are independent rows: with a ValorRateado of 100, a
// ValorRateadoFreteLiquido of 80 and a ValorRateadoICMS of 12 fit the table just as well as 88 and
// 12 would. Code that needs the parts to add up has to check that itself. NumeroCarga and
// NumeroPedido are strings despite their names, so they compare as text: 10 sorts before 9.
constexpr contracts::Member RateioFreteProduto_members[] = {
    {"ChaveNFe", &contracts::xs::String, OptNil},
    {"CodigoProduto", &contracts::xs::String, OptNil},
    {"DescricaoProduto", &contracts::xs::String, OptNil},
    {"ListaRateioComponentes", &ArrayOfRateioFreteProdutoComponentes, OptNil, "RateioFreteProdutoComponentes"},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"ValorRateado", &contracts::xs::Decimal, Opt},
    {"ValorRateadoFreteLiquido", &contracts::xs::Decimal, Opt},
    {"ValorRateadoICMS", &contracts::xs::Decimal, Opt},
    {"ValorRateadoValePedagio", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType RateioFreteProduto::type
    = contracts::complexType<RateioFreteProduto>("RateioFreteProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, RateioFreteProduto_members);

namespace {
// Coluna and Piso are integers with OptNil, while the three Decimal amounts have Opt, so the
// position and the quantities must not be given the same flag by habit. UnidadeDeMedida is a
// nested record, unlike the string UnidadeMedida of the product.
constexpr contracts::Member ProdutoDivisaoCapacidade_members[] = {
    {"Capacidade", &contracts::xs::Decimal, Opt},
    {"Coluna", &contracts::xs::Int, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Piso", &contracts::xs::Int, OptNil},
    {"Quantidade", &contracts::xs::Decimal, Opt},
    {"QuantidadePlanejada", &contracts::xs::Decimal, Opt},
    {"UnidadeDeMedida", &UnidadeDeMedida::type, OptNil}};
}
constinit const contracts::SchemaType ProdutoDivisaoCapacidade::type
    = contracts::complexType<ProdutoDivisaoCapacidade>("ProdutoDivisaoCapacidade", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, ProdutoDivisaoCapacidade_members);

namespace {
constexpr contracts::Member TipoEmbalagem_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TipoEmbalagem::type
    = contracts::complexType<TipoEmbalagem>("TipoEmbalagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, TipoEmbalagem_members);

namespace {
// Types differ between members that look alike. QuantidadeCaixa and QuantidadePorCaixa are
// integers and cannot hold 2.5, while Quantidade, QuantidadeEmbalagem and QuantidadePallet are
// Decimals and can. Codigo is an integer but CodigoProduto is a string. Imuno is the one integer
// with OptNil. Altura and AlturaCM are separate members, as are the Largura and Comprimento pairs,
// and nothing here converts one into the other. CodigocEAN comes after CodigoProduto because its
// small c sorts behind the capitals.
constexpr contracts::Member Embarcador_Pedido_Produto_members[] = {
    {"Altura", &contracts::xs::Decimal, Opt},
    {"AlturaCM", &contracts::xs::Decimal, Opt},
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"CSTICMS", &contracts::xs::String, OptNil},
    {"Camada", &contracts::xs::Decimal, Opt},
    {"Canal", &contracts::xs::String, OptNil},
    {"CanalDistribuicao", &contracts::xs::String, OptNil},
    {"ClasseLogistica", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumentacao", &contracts::xs::String, OptNil},
    {"CodigoEAN", &contracts::xs::String, OptNil},
    {"CodigoGrupoProduto", &contracts::xs::String, OptNil},
    {"CodigoNCM", &contracts::xs::String, OptNil},
    {"CodigoNFCI", &contracts::xs::String, OptNil},
    {"CodigoOrganizacao", &contracts::xs::String, OptNil},
    {"CodigoProduto", &contracts::xs::String, OptNil},
    {"CodigocEAN", &contracts::xs::String, OptNil},
    {"Comprimento", &contracts::xs::Decimal, Opt},
    {"ComprimentoCM", &contracts::xs::Decimal, Opt},
    {"DescricaoGrupoProduto", &contracts::xs::String, OptNil},
    {"DescricaoProduto", &contracts::xs::String, OptNil},
    {"EnderecoProduto", &EnderecoProduto::type, OptNil},
    {"Filiais", &ArrayOfFiliais, OptNil, "Filiais"},
    {"FinalidadeProduto", &FinalidadeProduto::type, OptNil},
    {"IdDemanda", &contracts::xs::String, OptNil},
    {"Imuno", &contracts::xs::Int, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"Largura", &contracts::xs::Decimal, Opt},
    {"LarguraCM", &contracts::xs::Decimal, Opt},
    {"Lastro", &contracts::xs::Decimal, Opt},
    {"LinhaSeparacao", &LinhaSeparacao::type, OptNil},
    {"MarcaProduto", &MarcaProduto::type, OptNil},
    {"MetroCubito", &contracts::xs::Decimal, Opt},
    {"Observacao", &contracts::xs::String, OptNil},
    {"ObservacaoCarga", &contracts::xs::String, OptNil},
    {"Organizacao", &ArrayOfOrganizacao, OptNil, "Organizacao"},
    {"OrigemMercadoria", &contracts::xs::String, OptNil},
    {"PalletFechado", &contracts::xs::Boolean, Opt},
    {"PesoLiquidoUnitario", &contracts::xs::Decimal, Opt},
    {"PesoTotalEmbalagem", &contracts::xs::Decimal, Opt},
    {"PesoUnitario", &contracts::xs::Decimal, Opt},
    {"ProdutoDivisoesCapacidade", &ArrayOfProdutoDivisaoCapacidade, OptNil, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", &ArrayOfLote, OptNil, "Lote"},
    {"QtdPalet", &contracts::xs::Decimal, Opt},
    {"Quantidade", &contracts::xs::Decimal, Opt},
    {"QuantidadeCaixa", &contracts::xs::Int, Opt},
    {"QuantidadeCaixaPorPallet", &contracts::xs::Int, Opt},
    {"QuantidadeCaixasVazias", &contracts::xs::Int, Opt},
    {"QuantidadeCaixasVaziasPlanejadas", &contracts::xs::Int, Opt},
    {"QuantidadeEmbalagem", &contracts::xs::Decimal, Opt},
    {"QuantidadePallet", &contracts::xs::Decimal, Opt},
    {"QuantidadePlanejada", &contracts::xs::Decimal, Opt},
    {"QuantidadePorCaixa", &contracts::xs::Int, Opt},
    {"Setor", &contracts::xs::String, OptNil},
    {"SetorLogistica", &contracts::xs::String, OptNil},
    {"SiglaModalidade", &contracts::xs::String, OptNil},
    {"SiglaUnidade", &contracts::xs::String, OptNil},
    {"TemperaturaTransporte", &contracts::xs::String, OptNil},
    {"TipoEmbalagem", &TipoEmbalagem::type, OptNil},
    {"UnidadeMedida", &contracts::xs::String, OptNil},
    {"ValorDesconto", &contracts::xs::Decimal, Opt},
    {"ValorTotal", &contracts::xs::Decimal, Opt},
    {"ValorUnitario", &contracts::xs::Decimal, Opt}};
}
// No row count is passed: the table is declared with empty brackets, so its length follows from
// the rows, and adding a member needs no second edit here.
constinit const contracts::SchemaType Embarcador_Pedido_Produto::type
    = contracts::complexType<Embarcador_Pedido_Produto>("Embarcador.Pedido.Produto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, Embarcador_Pedido_Produto_members);

namespace {
// Uses CodigoIntegracao, as the brand and packaging records do, and not the Codigo of the two-row
// maritime records, so those tables are not interchangeable with this one.
constexpr contracts::Member Deposito_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Deposito::type
    = contracts::complexType<Deposito>("Deposito", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, Deposito_members);

// The prefix goes before ArrayOf, as in the dotted schema name. Each array here has the same
// namespace constant as its element, so the two should move together.
constinit const contracts::SchemaType Embarcador_Pedido_ArrayOfProduto = contracts::arrayType("Embarcador.Pedido.ArrayOfProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, *&Embarcador_Pedido_Produto::type);
constinit const contracts::SchemaType ArrayOfBlocosPedidosCarregamento = contracts::arrayType("ArrayOfBlocosPedidosCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, *&BlocosPedidosCarregamento::type);
// Used by RateioFreteProduto_members far above its definition, so it must be declared before that
// point. A const object in a namespace is private to its file unless an earlier declaration makes
// it extern, so that declaration is also what lets other files share it.
constinit const contracts::SchemaType ArrayOfRateioFreteProdutoComponentes = contracts::arrayType("ArrayOfRateioFreteProdutoComponentes", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, *&RateioFreteProdutoComponentes::type);
// Holds the items of the product member ProdutoDivisoesCapacidade, whose row gives the item name
// in the singular, ProdutoDivisaoCapacidade.
constinit const contracts::SchemaType ArrayOfProdutoDivisaoCapacidade = contracts::arrayType("ArrayOfProdutoDivisaoCapacidade", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, *&ProdutoDivisaoCapacidade::type);
// Nests a second level of arrays: each RateioFreteProduto item can hold its own list of
// components, so a reader has to walk the components per product and not as one flat list.
constinit const contracts::SchemaType ArrayOfRateioFreteProduto = contracts::arrayType("ArrayOfRateioFreteProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pedido, *&RateioFreteProduto::type);

} // namespace WSCargas
