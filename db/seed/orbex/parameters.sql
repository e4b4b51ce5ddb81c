INSERT INTO orbex.parameters (name, value) VALUES ('Planta Modelo', 'instalação de referência');
