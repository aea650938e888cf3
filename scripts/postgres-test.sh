#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: Debian's PostgreSQL 15 binaries, a cluster in a
# temporary folder owned by the postgres user, listening on 127.0.0.1 on a free port, UTF-8
# with the Croatian ICU collation; the role "sa" may create databases and set lc_messages.
#   postgres-test.sh start   prints the environment lines the tests read (eval them)
#   postgres-test.sh stop DIR
set -euo pipefail

BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
as_postgres() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -u postgres -- "$@"; fi
}

case "${1:-}" in
start)
    dir=$(mktemp -d /tmp/orvedal-pg.XXXXXX)
    chmod 755 "$dir"
    pw=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    port=$(/usr/bin/python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1]);s.close()')
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; else sudo chown postgres: "$dir"; fi
    printf '%s\n' "$pw" | as_postgres tee "$dir/pw" >/dev/null
    as_postgres chmod 600 "$dir/pw"
    as_postgres "$BIN/initdb" -D "$dir/data" -E UTF8 --locale=C.UTF-8 --locale-provider=icu --icu-locale=hr-HR \
        -U postgres --auth=scram-sha-256 --pwfile="$dir/pw" >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    # The server's zone is far from any client's (UTC+14): a time that depends on it shows.
    as_postgres "$BIN/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
        -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$dir -c fsync=off -c max_connections=200 -c timezone=Pacific/Kiritimati" start >/dev/null
    # the password goes through stdin, never on a command line
    # sa may also set the language of the server's messages (of a test's own database).
    printf "CREATE ROLE sa LOGIN CREATEDB PASSWORD '%s';\nGRANT SET ON PARAMETER lc_messages TO sa;\n" "$pw" \
        | PGPASSWORD="$pw" psql -qX -h 127.0.0.1 -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 >/dev/null
    echo "export ORVEDAL_TEST_PG_DIR='$dir'"
    echo "export ORVEDAL_TEST_PG_HOST=127.0.0.1"
    echo "export ORVEDAL_TEST_PG_PORT=$port"
    echo "export ORVEDAL_TEST_PG_USER=sa"
    echo "export ORVEDAL_TEST_PG_PASSWORD='$pw'"
    ;;
stop)
    dir=${2:?cluster folder}
    [ -d "$dir/data" ] && as_postgres "$BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    if [ "$(id -u)" -eq 0 ]; then rm -rf "$dir"; else sudo rm -rf "$dir"; fi
    ;;
*)
    echo "usage: $0 start | stop DIR" >&2
    exit 2
    ;;
esac
