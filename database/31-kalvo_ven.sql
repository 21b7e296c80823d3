-- Schema kalvo_ven: sales, and the entity register shared by customers and suppliers.

CREATE TABLE IF NOT EXISTS kalvo_ven.entidade (
    id_entidade numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ven.entidade
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS ativa numeric(1) NOT NULL DEFAULT 1;
