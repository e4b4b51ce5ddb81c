-- The school's enrolments that academic payable titles (origin 'C') refer to: an
-- enrolment of a person in a series of a course, the course belonging to a company.
CREATE TABLE orbex_acad.pessoa (id_pessoa numeric(10) NOT NULL PRIMARY KEY, nome varchar(100));
CREATE TABLE orbex_acad.curso (id_curso numeric(10) NOT NULL PRIMARY KEY, codigo_empresa numeric(5), descricao varchar(60));
CREATE TABLE orbex_acad.serie (id_serie numeric(10) NOT NULL PRIMARY KEY, id_curso numeric(10) NOT NULL, descricao varchar(60));
CREATE TABLE orbex_acad.matricula (
  id_matricula           numeric(10) NOT NULL PRIMARY KEY,
  ano                    numeric(4),
  id_pessoa_matriculada  numeric(10),
  id_serie               numeric(10) NOT NULL,
  id_pessoa_contratante  numeric(10),
  situacao               varchar(1)
);
