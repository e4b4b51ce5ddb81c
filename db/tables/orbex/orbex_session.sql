-- Rows through which the host hands the module its connection parameters: the
-- rows meant for this module are named "*BDE*" followed by the parameter's name,
-- ordered by N_VALUE. The host writes them; the module reads and deletes them.
CREATE TABLE orbex.orbex_session (
  name    varchar(200) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX orbex_session_name ON orbex.orbex_session (name);
