/* The product search reads PRODUTO_BUSCA: one short row per product holding its
   upper-cased name, bar code and internal code. Scanning these short rows is
   about three times faster than scanning the wide product rows, and the search
   checks the product's own columns only for the rows found here. The triggers
   keep the two tables together. */

SET TERM ^ ;

/* A product never goes without its key, not even when a statement clears it. */
CREATE OR ALTER TRIGGER PRODUTO_BIU_ID FOR PRODUTO ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (NEW.ID_PRODUTO IS NULL) THEN
        NEW.ID_PRODUTO = GEN_ID(GEN_PRODUTO, 1);
END^

CREATE OR ALTER TRIGGER PRODUTO_AIUD_BUSCA FOR PRODUTO ACTIVE
    AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF (DELETING OR (UPDATING AND NEW.ID_PRODUTO IS DISTINCT FROM OLD.ID_PRODUTO)) THEN
        DELETE FROM PRODUTO_BUSCA WHERE ID_PRODUTO = OLD.ID_PRODUTO;
    IF (INSERTING OR (UPDATING AND (NEW.ID_PRODUTO IS DISTINCT FROM OLD.ID_PRODUTO
            OR NEW.NOME_PRODUTO IS DISTINCT FROM OLD.NOME_PRODUTO
            OR NEW.COD_EAN IS DISTINCT FROM OLD.COD_EAN
            OR NEW.COD_INTERNO IS DISTINCT FROM OLD.COD_INTERNO))) THEN
        UPDATE OR INSERT INTO PRODUTO_BUSCA (ID_PRODUTO, TEXTO)
            VALUES (NEW.ID_PRODUTO,
                COALESCE(UPPER(NEW.NOME_PRODUTO), '') || ASCII_CHAR(1)
                || COALESCE(UPPER(NEW.COD_EAN), '') || ASCII_CHAR(1)
                || COALESCE(UPPER(NEW.COD_INTERNO), ''))
            MATCHING (ID_PRODUTO);
END^

SET TERM ; ^
