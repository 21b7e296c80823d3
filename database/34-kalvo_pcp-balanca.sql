-- The peripherals of a workstation per company; the modality window reads the bar-code
-- reader's serial port settings from it.

CREATE TABLE IF NOT EXISTS kalvo_pcp.parametro_balanca (
    codigo_empresa numeric(5) NOT NULL,
    estacao varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, estacao)
);
ALTER TABLE kalvo_pcp.parametro_balanca
    ADD COLUMN IF NOT EXISTS porta_leitor varchar(60),
    ADD COLUMN IF NOT EXISTS bits_segundos_leitor numeric(6),
    ADD COLUMN IF NOT EXISTS bits_dados_leitor numeric(2),
    ADD COLUMN IF NOT EXISTS bits_parada_leitor numeric(3,1),
    ADD COLUMN IF NOT EXISTS paridade_leitor varchar(20),
    ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(20);
