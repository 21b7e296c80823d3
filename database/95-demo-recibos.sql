-- Demo data of the payment receipts: the configuration shows the receipt button and prints
-- "LAYOUT_F", the company and supplier addresses a receipt prints, the settlement types, a bank
-- account, and paid titles (one settled in two payments, one partly paid, one settled by
-- invoice) of the demo suppliers.

UPDATE kalvo.config_kalvo SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_F'
 WHERE imprime_recibo_pagar IS NULL;

UPDATE kalvo_fis.empresa
   SET endereco = 'Rua das Palmeiras', numero = '1200', cidade = 'Campo Grande', uf = 'MS',
       cep = '79002-000', fone = '(67) 3321-4000', inscricao_estadual = '283456789'
 WHERE codigo_empresa = 1 AND endereco IS NULL;

UPDATE kalvo_mat.fornecedor f
   SET tipo_pessoa = 'J', endereco = d.endereco, numero = d.numero, cidade = d.cidade, uf = d.uf,
       fone = d.fone
  FROM (VALUES (10, 'Av. Afonso Pena', '455', 'Campo Grande', 'MS', '(67) 3384-1020'),
               (20, 'Rod. BR-163 km 12', 's/n', 'Dourados', 'MS', '(67) 3411-0099'),
               (30, 'Rua 14 de Julho', '88', 'Campo Grande', 'MS', '(67) 3325-7788'))
       AS d(codigo, endereco, numero, cidade, uf, fone)
 WHERE f.codigo_fornecedor = d.codigo AND f.endereco IS NULL;

INSERT INTO kalvo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')
ON CONFLICT (codigo_indice) DO NOTHING;
UPDATE kalvo.config_kalvo SET moeda_nacional = 1 WHERE moeda_nacional IS NULL;

INSERT INTO kalvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
    (1, 'PAGAMENTO BANCARIO', 1, 'B'),
    (2, 'PAGAMENTO EM CHEQUE', 1, 'C'),
    (29, 'COMPENSACAO', 1, 'D')
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (237, 'BANCO BRADESCO S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia)
VALUES (9501, 237, '3390') ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome)
VALUES (9501, 9501, '22150-7', 'Conta Movimento') ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, data_vencimento_original,
    valor, codigo_indice, data_baixa, codigo_tipo_baixa, valor_pago, observacao, sequencial_especie_titulo,
    origem, usuario_criacao, situacao_aprovacao, tipo_desconto, modalidade_pagamento) VALUES
    (1951, 1, 1, 10, 'NF-5120', current_date - 40, current_date - 10, current_date - 10, 1800.00, 1,
     current_date - 5, 2, 1800.00, 'Material de escritório do trimestre', 1, 'D', 'DEMO', 'A', 'P', '00'),
    (1952, 1, 1, 10, 'NF-5121', current_date - 35, current_date + 5, current_date + 5, 950.00, 1,
     NULL, NULL, NULL, NULL, 1, 'D', 'DEMO', 'A', 'P', '00'),
    (1953, 1, 1, 20, 'CTE-990', current_date - 30, current_date - 15, current_date - 15, 2345678.90, 1,
     current_date - 15, 29, 2345678.90, 'Fretes do contrato anual', 1, 'D', 'DEMO', 'A', 'P', '00')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
    especie, documento, data, valor) VALUES
    (9501, 9501, 'TED', '000451', current_date - 12, 800.00),
    (9502, 9501, 'CH', '018832', current_date - 5, 1000.00),
    (9503, 9501, 'TED', '000460', current_date - 3, 400.00)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO kalvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, codigo_tipo_baixa, data_pagamento, valor_liquido, moeda_pagamento,
    observacao) VALUES
    (9501, 1951, 9501, 1, current_date - 12, 800.00, 1, 'Primeira parcela'),
    (9502, 1951, 9502, 2, current_date - 5, 1000.00, 1, 'Quitação'),
    (9503, 1952, 9503, 1, current_date - 3, 400.00, 1, NULL)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

INSERT INTO kalvo_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar,
    codigo_tipo_baixa, data_pagamento, valor_liquido) VALUES
    (9501, 1953, 29, current_date - 15, 2345678.90)
ON CONFLICT (sequencial_pagamento_fatura) DO NOTHING;
