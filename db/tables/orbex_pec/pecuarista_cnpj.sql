-- A farmer who invoices under a CNPJ of his own although a natural person.
ALTER TABLE orbex_pec.pecuarista
  ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cnpj        varchar(20);
