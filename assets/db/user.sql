-- User database of Quentaro, as it ships with the app: the voice records.
BEGIN TRANSACTION;

-- One row per saved voice record: the name the user gave it and the storage
-- address of its sound file.
CREATE TABLE records (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT,
    url  TEXT
);

COMMIT;
