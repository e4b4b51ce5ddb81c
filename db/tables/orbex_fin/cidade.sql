-- Cities, with their state and IBGE municipality code.
--   id_cidade      the city's key; orbex_fin.cep.codigo_cidade points at it
--   codigo_cidade  the same key under the name the older statements use; a row
--                  given one of the two gets the other, and they never differ
--   codigo         the city's code as the plant knows it (new cities: their key)
CREATE TABLE orbex_fin.cidade (
  id_cidade             numeric(10)  NOT NULL PRIMARY KEY,
  codigo_cidade         numeric(10)  NOT NULL UNIQUE,
  codigo                numeric(10),
  descricao             varchar(100) NOT NULL,
  uf                    varchar(2)   NOT NULL,
  codigo_municipio_ibge numeric(7),
  CONSTRAINT cidade_chave_unica CHECK (codigo_cidade = id_cidade)
);

-- New city keys.
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_cidade;

CREATE OR REPLACE FUNCTION orbex_fin.cidade_chave() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.id_cidade IS NOT DISTINCT FROM OLD.id_cidade THEN
    NEW.id_cidade := NEW.codigo_cidade;
  ELSIF TG_OP = 'UPDATE' AND NEW.codigo_cidade IS NOT DISTINCT FROM OLD.codigo_cidade THEN
    NEW.codigo_cidade := NEW.id_cidade;
  ELSE
    NEW.id_cidade := coalesce(NEW.id_cidade, NEW.codigo_cidade);
    NEW.codigo_cidade := coalesce(NEW.codigo_cidade, NEW.id_cidade);
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER cidade_chave BEFORE INSERT OR UPDATE ON orbex_fin.cidade
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.cidade_chave();

-- The city's coordinates.
ALTER TABLE orbex_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude  numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude numeric(12,8);
