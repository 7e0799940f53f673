-- Main database of Quentaro, as it ships with the app: the two catalogues, the
-- options row, the user's own symbols and affirmations, and the template list.
-- The catalogue rows are added by catalogue-symbols.sql and
-- catalogue-affirmations.sql; the tables of the ready templates come later.
BEGIN TRANSACTION;

-- Symbol catalogue: one row per picture symbol. "file" is the picture's file
-- name inside the category's folder, which is named by category_id.
CREATE TABLE symbols (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT,
    file        TEXT,
    category_id INTEGER,
    category    TEXT,
    "desc"      TEXT,
    tags        TEXT
);

-- Affirmation catalogue: one row per text. category_id names the folder of
-- the category's icon.
CREATE TABLE affirm (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    category_id INTEGER,
    category    TEXT,
    text        TEXT
);

-- The user's options, one row with id 1: background picture and colour,
-- guidelines ("yes" or "no"), crop-area mode ("sq" or "cl"), and the stamp of
-- the last daily symbol ("pass" until the first one).
CREATE TABLE options (
    id      INTEGER PRIMARY KEY,
    bgimage TEXT,
    bgcolor TEXT,
    gardline TEXT,
    crop    TEXT,
    pass    TEXT
);
INSERT INTO options (id, bgimage, bgcolor, gardline, crop, pass)
VALUES (1, '', '0xffffff', 'yes', 'sq', 'pass');

-- Own symbols: the storage address of each picture the user has cut out.
CREATE TABLE usersymbols (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    source TEXT
);

-- Own affirmations: every text the user has saved in the text style editor.
CREATE TABLE myaffirm (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    text TEXT
);

-- Template list: one header row per template. uid names the template's own
-- table; global is 1 for a ready template and 0 for one of the user's own.
CREATE TABLE globalmaps (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    name    TEXT,
    "desc"  TEXT,
    image   TEXT,
    uid     TEXT UNIQUE,
    global  INTEGER,
    date    TEXT,
    bgimage TEXT,
    bgcolor TEXT
);

COMMIT;
