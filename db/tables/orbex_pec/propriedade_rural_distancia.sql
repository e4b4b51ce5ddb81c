-- Road distance (km) from a farm to a company's plant, on dirt road (TERRA) and
-- on paved road (ASFALTO); read by PKG_PROPRIEDADE_RURAL_DISTANC.
CREATE TABLE orbex_pec.propriedade_rural_distancia (
  id_propriedade_rural numeric(10)   NOT NULL,
  codigo_empresa       numeric(5)    NOT NULL,
  distancia_terra      numeric(10,2) DEFAULT 0 NOT NULL,
  distancia_asfalto    numeric(10,2) DEFAULT 0 NOT NULL,
  PRIMARY KEY (id_propriedade_rural, codigo_empresa)
);
