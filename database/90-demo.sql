-- Demo data of scripts/run. Tests never see these rows: they clone the template built without this file.

-- The company the host hands over by default ("DEFAULT COMPANY" 1) and the configuration row.
INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc)
VALUES (1, 'Kalvo Demonstração Ltda', '11222333000181')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kalvo.config_kalvo (id_config, aprovacao_pagamento) VALUES (1, 0)
ON CONFLICT (id_config) DO NOTHING;
