-- The function an employee holds (the drivers' codes are in ORBEX.CONFIG_ORBEX).
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcao numeric(5);
