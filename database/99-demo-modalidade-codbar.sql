-- Demo: the typed-line layout of the other demo banks (free field in three places and the due
-- factor, beside the value the DDA demo data gives them), and two payment lines of the overdue
-- freight title CTE-850: a Bradesco boleto already cut into its columns and a Santander utility
-- bill with its collection code, blocks, value and due date. They stand on a title that no DDA
-- document of the first screen is linked to: the listing shows a document once per modality
-- line of its title. The boleto carries the freight's whole value (a boleto line must carry the
-- title's value) and its line pays what the utility bill leaves; the utility bill is Santander's
-- own, which the boleto-value rule leaves alone.

INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, tamanho, descricao)
SELECT b.banco, b.tipo, 1, c.ordem, c.nome, c.posicao, c.tamanho, c.descricao
  FROM (VALUES (33, 5), (341, 7), (1, 9)) b(banco, tipo),
       (VALUES (2, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE (1ª PARTE)'),
               (3, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE (2ª PARTE)'),
               (4, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE (3ª PARTE)'),
               (5, 'FATOR_VENCIMENTO', 34, 4, 'FATOR DE VENCIMENTO')) c(ordem, nome, posicao, tamanho, descricao)
 WHERE NOT EXISTS (SELECT 1 FROM kalvo_fin.config_boleto x
                    WHERE x.id_tipo_codbar = b.tipo AND x.tipo = 1 AND x.nome_campo = 'CAMPO_LIVRE');

INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor,
    id_tipo_codbar, digito_codigo_barra, fator_vencimento, valor_documento, campo_livre)
SELECT 2901, 1101, 1706.55, '30', 'Liquidação de Títulos do Próprio Banco', 237, 237, 3, '9', '9876',
       1830.00, '3381260007827136950000633'
 WHERE EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1101)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    valor, valor_documento, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade,
    codigo_banco_fornecedor, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto, pagamento_fgts)
SELECT 2902, 1101, 123.45, 123.45, '11', 'Pagamento de Contas e Tributos com Código de Barras', 33, 33,
       '81830000001234500012025031512345678901234567',
       '818300000018234500012021503151234562789012345675', DATE '2025-03-15', 0
 WHERE EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1101)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
