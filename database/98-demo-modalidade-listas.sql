-- Demo data of the modality lists: the banks enabled for electronic remittance with their file
-- layouts, the payment forms, DOC and TED finalities and service complements of the banks whose
-- lists are data, and a few INSS payment codes.

INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES
    (1, 'BANCO DO BRASIL'), (33, 'SANTANDER'), (41, 'BANRISUL'), (237, 'BRADESCO'),
    (341, 'ITAU UNIBANCO'), (356, 'BANCO REAL'), (399, 'HSBC'), (409, 'UNIBANCO'),
    (422, 'SAFRA'), (637, 'SOFISA'), (745, 'CITIBANK'), (756, 'SICOOB')
ON CONFLICT (codigo_banco) DO NOTHING;
-- The flag and the layout each where missing: a bank whose layout an earlier demo file gave
-- (Bradesco's CNAB 240) still gets its flag.
UPDATE kalvo_fin.banco SET remessa_pagamento_eletronico = 'S'
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756)
   AND remessa_pagamento_eletronico IS NULL;
UPDATE kalvo_fin.banco SET leiaute_pagfor = 'CNAB 240'
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756)
   AND leiaute_pagfor IS NULL;

INSERT INTO kalvo_fin.descricao_modalidade_pagto
    (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo, eviar_observacao) VALUES
    (41, '01', 'Crédito em Conta Corrente', 'CC', 1),
    (41, '03', 'DOC', 'CC', 1),
    (41, '05', 'Crédito em Conta Poupança', 'CC', 1),
    (41, '10', 'Ordem de Pagamento', 'CC', 1),
    (41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'TRI', 0),
    (41, '16', 'Tributo - DARF Normal', 'TRI', 0),
    (41, '17', 'Tributo - GPS', 'TRI', 0),
    (41, '18', 'Tributo - DARF Simples', 'TRI', 0),
    (41, '20', 'Pagamento com Autenticação', 'TIT', 0),
    (41, '30', 'Liquidação de Títulos do Próprio Banco', 'TIT', 0),
    (41, '31', 'Pagamento de Títulos de Outros Bancos', 'TIT', 0),
    (41, '41', 'TED - Outra Titularidade', 'CC', 1),
    (41, '43', 'TED - Mesma Titularidade', 'CC', 1),
    (41, '45', 'PIX Transferência', 'PIX', 1),
    (422, 'CC', 'Crédito em Conta Corrente', 'CC', 1),
    (422, 'DOC', 'DOC', 'CC', 1),
    (422, 'TED', 'TED', 'CC', 1),
    (422, 'CHQ', 'Cheque Administrativo', 'CC', 1),
    (422, 'CAB', 'Cobrança Safra', 'TIT', 0),
    (422, 'COB', 'Cobrança Outros Bancos', 'TIT', 0),
    (637, '01', 'Crédito em Conta Corrente', 'CC', 1),
    (637, '03', 'DOC', 'CC', 1),
    (637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'TRI', 0),
    (637, '16', 'Tributo - DARF Normal', 'TRI', 0),
    (637, '17', 'Tributo - GPS', 'TRI', 0),
    (637, '30', 'Liquidação de Títulos do Próprio Banco', 'TIT', 0),
    (637, '31', 'Pagamento de Títulos de Outros Bancos', 'TIT', 0),
    (637, '41', 'TED - Outra Titularidade', 'CC', 1),
    (637, '45', 'PIX Transferência', 'PIX', 1),
    (637, '47', 'PIX QR-Code', 'PIX', 1),
    (756, '01', 'Crédito em Conta Corrente', 'CC', 1),
    (756, '03', 'DOC', 'CC', 1),
    (756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'TRI', 0),
    (756, '16', 'Tributo - DARF Normal', 'TRI', 0),
    (756, '30', 'Liquidação de Títulos do Próprio Banco', 'TIT', 0),
    (756, '31', 'Pagamento de Títulos de Outros Bancos', 'TIT', 0),
    (756, '41', 'TED - Outra Titularidade', 'CC', 1)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fin.finalidade_doc_pagto (codigo_banco, finalidade_doc, descricao_finalidade_doc)
SELECT b.codigo_banco, f.codigo, f.descricao
  FROM (VALUES (41), (637), (756)) b (codigo_banco),
       (VALUES ('01', 'Crédito em Conta'), ('05', 'Pagamento de Impostos'),
               ('20', 'Pagamento a Fornecedores')) f (codigo, descricao)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fin.finalidade_ted_pagto (codigo_banco, finalidade_ted, descricao_finalidade_ted)
SELECT b.codigo_banco, f.codigo, f.descricao
  FROM (VALUES (41), (422), (637), (756)) b (codigo_banco),
       (VALUES ('1', 'Pagamento de Impostos'), ('5', 'Pagamento a Fornecedores'),
               ('10', 'Crédito em Conta')) f (codigo, descricao)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fin.comp_tipo_servico_pagto (codigo_banco, comp_tipo_servico, descricao_comp_tipo_servico)
SELECT b.codigo_banco, f.codigo, f.descricao
  FROM (VALUES (41), (637), (756)) b (codigo_banco),
       (VALUES ('01', 'Crédito em Conta Corrente'), ('05', 'Crédito em Conta Poupança')) f (codigo, descricao)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
    (1, 2100, 'Empresas em Geral CNPJ'),
    (2, 2208, 'Empresas em Geral CEI'),
    (3, 2631, 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ'),
    (4, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP')
ON CONFLICT DO NOTHING;
