-- ALL_TAB_COLUMNS as the plant's server has it: the columns of the tables and views
-- the session may read, owner, table and column names in upper case.
CREATE OR REPLACE VIEW public.all_tab_columns AS
SELECT upper(c.table_schema)::varchar(128) AS owner,
       upper(c.table_name)::varchar(128)   AS table_name,
       upper(c.column_name)::varchar(128)  AS column_name,
       upper(c.data_type)::varchar(128)    AS data_type,
       c.ordinal_position::numeric         AS column_id
  FROM information_schema.columns c
 WHERE c.table_schema LIKE 'orbex%';
GRANT SELECT ON public.all_tab_columns TO orbex_user;
