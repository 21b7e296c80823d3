-- Demo: the typed-line layout of the other demo banks (free field in three places and the due
-- factor, beside the value the DDA demo data gives them), and two payment lines on titles that
-- no DDA document of the first screen is linked to (the listing shows a document once per
-- modality line of its title): the overdue freight title CTE-850 paid whole by its Bradesco
-- boleto, already cut into its columns; and Energia Verde's electricity bill FAT-0342 paid
-- through Santander by its collection code (segment 3, energy), with its blocks, value and the
-- due date the user gave, as the code carries none.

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
SELECT 2901, 1101, 1830.00, '30', 'Liquidação de Títulos do Próprio Banco', 237, 237, 3, '9', '9876',
       1830.00, '3381260007827136950000633'
 WHERE EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1101)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento,
    data_vencimento_original, valor, sequencial_especie_titulo, codigo_indice, origem, usuario_criacao,
    situacao_aprovacao, tipo_desconto, modalidade_pagamento)
SELECT 1108, 1, 1, 30, 'FAT-0342', NULL, current_date - 4, current_date + 12, current_date + 12, 287.64,
       4, 1, 'D', 'DEMO', 'N', 'P', '00'
 WHERE EXISTS (SELECT 1 FROM kalvo_mat.fornecedor WHERE codigo_fornecedor = 30)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    valor, valor_documento, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade,
    codigo_banco_fornecedor, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto, pagamento_fgts)
SELECT 2902, 1108, 287.64, 287.64, '11', 'Pagamento de Contas e Tributos com Código de Barras', 33, 33,
       '83690000002876404570000034245678901000123001',
       '836900000024876404570007003424567893010001230019', t.data_vencimento, 0
  FROM kalvo_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = 1108
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
