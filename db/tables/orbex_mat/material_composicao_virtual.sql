-- Materials that the stock keeps as a virtual composition (read by the function
-- ORBEX_MAT.COMPOSICAO_VIRTUAL).
CREATE TABLE orbex_mat.material_composicao_virtual (
  codigo_material numeric(10) NOT NULL PRIMARY KEY
);
