-- Demo data of the cost allocation: commitment groups, commitments and cost objects of company 1
-- tied per company, every login allowed to allocate and to use the cost objects, a history, an
-- allocation table, and lines on two of the demo titles.

INSERT INTO kalvo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
    (1, 'DESPESAS OPERACIONAIS', 'D'), (2, 'NÃO OPERACIONAIS', 'I'), (3, 'RECEITAS', 'R')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;

INSERT INTO kalvo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    (3101, 'MATERIAL DE ESCRITÓRIO', 1, 1, 1), (3102, 'FRETES E CARRETOS', 1, 1, 1),
    (3103, 'ENERGIA ELÉTRICA', 1, 1, 1), (3201, 'MULTAS E JUROS', 1, 1, 2),
    (4101, 'VENDAS DE PRODUTOS', 1, 1, 3)
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO kalvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (10, 'ADMINISTRAÇÃO', 1), (20, 'FÁBRICA', 1), (30, 'LOGÍSTICA', 1), (40, 'DIRETORIA', 0)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO kalvo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
    (3101, 1, 10, '3101'), (3101, 1, 20, '3101'), (3102, 1, 30, '3102'), (3103, 1, 20, '3103'),
    (3103, 1, 10, '3103'), (3201, 1, 10, '3201'), (4101, 1, 10, '4101')
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, possui_centro_custo) VALUES
    (3101, '3101', 'MATERIAL DE ESCRITÓRIO', 1, 1), (3102, '3102', 'FRETES E CARRETOS', 1, 1),
    (3103, '3103', 'ENERGIA ELÉTRICA', 1, 1), (3201, '3201', 'MULTAS E JUROS', 1, 0)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO kalvo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
    (3101, 10), (3101, 20), (3102, 30), (3103, 20)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fis.historico (id_historico, codigo_historico, descricao) VALUES
    (1, 101, 'PAGAMENTO A FORNECEDORES'), (2, 102, 'PROVISÃO DE DESPESAS')
ON CONFLICT (id_historico) DO NOTHING;

INSERT INTO kalvo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'ADMINISTRAÇÃO E FÁBRICA')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO kalvo_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
SELECT 1, 3101, o, 50 FROM (VALUES (10), (20)) v(o)
 WHERE NOT EXISTS (SELECT 1 FROM kalvo_ger.tabela_rateio_item WHERE id_tabela_rateio = 1);

-- Every login may allocate, also on approved titles, with every active cost object.
INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, nome)
SELECT 2000 + row_number() OVER (ORDER BY r.rolname), upper(r.rolname), r.rolname
  FROM pg_roles r
 WHERE r.rolcanlogin
   AND NOT EXISTS (SELECT 1 FROM kalvo_rh.funcionario f WHERE upper(f.username) = upper(r.rolname));
UPDATE kalvo_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1
 WHERE permite_excluir_distrib_fin IS NULL;
INSERT INTO kalvo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o.codigo_objeto_custo, f.codigo_funcionario
  FROM kalvo_ger.objeto_custo o CROSS JOIN kalvo_rh.funcionario f
 WHERE o.ativo = 1
ON CONFLICT DO NOTHING;

-- The freight title is allocated, the energy bill only in part.
INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor, id_historico)
SELECT v.id, v.titulo, v.empenho, v.objeto, v.valor, v.historico
  FROM (VALUES (9301, 1101, 3102, 30, 1830.00, 1), (9302, 1102, 3103, 20, 500.00, NULL))
       v(id, titulo, empenho, objeto, valor, historico)
 WHERE EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = v.titulo)
ON CONFLICT (id_custo_titulo_pagar) DO NOTHING;
SELECT setval('kalvo_fin.sq_custo_titulo_pagar',
              -- oracle-ok: the demo's own sequence set-up, where a NULL is to be skipped
              greatest(9400, (SELECT last_value FROM kalvo_fin.sq_custo_titulo_pagar)));
