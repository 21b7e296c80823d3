-- Demo data of the title detail window's history tabs: gross values, charges and discounts of
-- the demo payments, a reversed payment with its reversal, an invoice payment awaiting approval,
-- the imported title's invoice with its category and purchase orders, an advance that settled
-- part of another title, and the dollar title converted into a national-currency one.

UPDATE kalvo.config_kalvo SET conta_moeda_internacional = 0 WHERE conta_moeda_internacional IS NULL;

UPDATE kalvo_fin.pagamento_titulo
   SET valor_bruto = valor_liquido, juros = 0, multa = 0, desconto = 0, abatimento = 0
 WHERE sequencial_pagamento_titulo IN (1, 2) AND valor_bruto IS NULL;

-- NF-4650 had been paid once before from the wrong account; that payment was reversed.
INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
    especie, documento, data, valor, situacao) VALUES
    (9701, 1, 'TED', '000440', current_date - 23, 2210.00, 'C'),
    (9702, 1, 'EST', '000440', current_date - 22, 2210.00, NULL)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO kalvo_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, sequencial_movimento_gerado)
VALUES (9701, current_date - 22, 9702) ON CONFLICT (id_estorno_pagamento) DO NOTHING;
INSERT INTO kalvo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
    sequencial_titulo_pagar, sequencial_movimento_bancario, codigo_tipo_baixa, data_pagamento,
    moeda_pagamento, valor_bruto, valor_liquido, usuario, observacao) VALUES
    (9701, 9701, 1103, 9701, 1, current_date - 23, 1, 2210.00, 2210.00, 'DEMO', 'Conta errada')
ON CONFLICT (id_estorno_pagamento_titulo) DO NOTHING;

-- FAT-0211 is partly compensated by a supplier invoice still in the approval workflow.
INSERT INTO kalvo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao,
    codigo_especie, numero_titulo, data_pagamento, codigo_tipo_baixa, valor_bruto, valor_liquido, usuario)
VALUES (9701, 1102, 'P', 'DUP', 'FAT-0198', current_date, 29, 300.00, 300.00, 'DEMO')
ON CONFLICT (id_pagamento_fatura_wf) DO NOTHING;

-- The imported title's invoice.
INSERT INTO kalvo_mat.categoria_nota_entrada (codigo_categoria, descricao)
VALUES (4, 'IMPORTAÇÃO') ON CONFLICT (codigo_categoria) DO NOTHING;
UPDATE kalvo_mat.nota_entrada
   SET data_entrada = current_date - 9, data_emissao = current_date - 12, codigo_categoria = 4
 WHERE sequencial_nota_entrada = 503 AND codigo_categoria IS NULL;
INSERT INTO kalvo_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra)
VALUES (503, 3120), (503, 3121) ON CONFLICT DO NOTHING;

-- An advance to the supplier of CTE-850 that settled part of it, and the dollar title converted.
INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor,
    sequencial_especie_titulo, codigo_indice, origem, usuario_criacao, situacao_aprovacao, tipo_desconto,
    modalidade_pagamento) VALUES
    (9701, 1, 1, 20, 'ADT-0007', current_date - 60, current_date - 55, current_date - 55, 1000.00,
     3, 1, 'A', 'DEMO', 'A', 'P', '00'),
    (9702, 1, 1, 10, 'CONV-0042', current_date - 8, current_date + 25, current_date + 25, 22814.82,
     3, 1, 'O', 'DEMO', 'N', 'P', '00')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO kalvo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento,
    sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago)
VALUES (9701, 1101, 9701, 600.00) ON CONFLICT (id_pagamento_tit_com_adiantamento) DO NOTHING;
INSERT INTO kalvo_fin.conversao_titulo_pagar (sequencial_conversao, data, codigo_empresa)
VALUES (9701, current_date - 8, 1) ON CONFLICT (sequencial_conversao) DO NOTHING;
INSERT INTO kalvo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao,
    sequencial_titulo_origem, sequencial_titulo_destino, valor)
VALUES (9701, 9701, 1106, 9702, 4200.00) ON CONFLICT (id_item_conversao_pagar) DO NOTHING;
