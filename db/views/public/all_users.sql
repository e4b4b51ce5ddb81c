-- ALL_USERS as the plant's server has it: the database's logins with their names
-- in upper case (USERNAME) and their ids (USER_ID, the role's oid).
CREATE OR REPLACE VIEW public.all_users AS
SELECT upper(r.rolname)::varchar(128) AS username,
       r.oid::bigint::numeric         AS user_id,
       NULL::timestamp(0)             AS created
  FROM pg_catalog.pg_roles r
 WHERE r.rolcanlogin;
GRANT SELECT ON public.all_users TO orbex_user;
