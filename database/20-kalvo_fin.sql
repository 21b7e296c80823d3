-- Schema kalvo_fin: payables, DDA and banks.

-- Keys of the finance tables, taken through the module's sequence routine.
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_importacao_dda;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_importacao_dda_item;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_historico_ocorrencia;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_titulo_pagar;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_custo_titulo_pagar;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_titulo_pagar_modalidade;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_titulo_pagar_anexos;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_config_boleto;

-- Due dates released by a user although they fall short of the company's minimum term; read
-- by pkg_titulo_pagar.liberacaovencimentopagar.
CREATE TABLE IF NOT EXISTS kalvo_fin.liberacao_vencimento_pagar (
    codigo_empresa numeric(5) NOT NULL,
    codigo_fornecedor numeric(10) NOT NULL,
    numero_titulo varchar(30) NOT NULL,
    usuario_liberado varchar(30) NOT NULL,
    data_vencimento date NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, data_vencimento)
);
