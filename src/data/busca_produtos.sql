/* The product search reads short rows instead of the wide product rows.
   PRODUTO_BUSCA holds one row per product: its upper-cased name, bar code and
   internal code. PRODUTO_BUSCA_BLOCO joins the texts of the products of one
   block (ID_PRODUTO / 64) into one row, so a search looks through about 1,600
   rows for 100,000 products, and then at the products of the blocks that
   matched. A block whose products have changed since its text was built is
   listed in PRODUTO_BUSCA_PENDENTE; the search looks at each product of such a
   block, until AGRUPA_BUSCA_PRODUTOS rebuilds its text. The block size, 64,
   is also in the search statement (ModeloGradeProdutos). */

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
    IF (OLD.ID_PRODUTO IS NOT NULL
        AND (DELETING OR (UPDATING AND NEW.ID_PRODUTO IS DISTINCT FROM OLD.ID_PRODUTO))) THEN
    BEGIN
        DELETE FROM PRODUTO_BUSCA WHERE ID_PRODUTO = OLD.ID_PRODUTO;
        INSERT INTO PRODUTO_BUSCA_PENDENTE (BLOCO) VALUES (OLD.ID_PRODUTO / 64);
    END
    IF (INSERTING OR (UPDATING AND (NEW.ID_PRODUTO IS DISTINCT FROM OLD.ID_PRODUTO
            OR NEW.NOME_PRODUTO IS DISTINCT FROM OLD.NOME_PRODUTO
            OR NEW.COD_EAN IS DISTINCT FROM OLD.COD_EAN
            OR NEW.COD_INTERNO IS DISTINCT FROM OLD.COD_INTERNO))) THEN
    BEGIN
        UPDATE OR INSERT INTO PRODUTO_BUSCA (ID_PRODUTO, TEXTO)
            VALUES (NEW.ID_PRODUTO,
                COALESCE(UPPER(NEW.NOME_PRODUTO), '') || ASCII_CHAR(1)
                || COALESCE(UPPER(NEW.COD_EAN), '') || ASCII_CHAR(1)
                || COALESCE(UPPER(NEW.COD_INTERNO), ''))
            MATCHING (ID_PRODUTO);
        INSERT INTO PRODUTO_BUSCA_PENDENTE (BLOCO) VALUES (NEW.ID_PRODUTO / 64);
    END
END^

/* Rebuilds the text of every pending block. A block's pending rows are removed
   before its text is read: a change committed in between leaves its own row,
   so the block stays pending rather than missing that change. */
CREATE OR ALTER PROCEDURE AGRUPA_BUSCA_PRODUTOS
AS
    DECLARE BLOCO INTEGER;
    DECLARE TEXTO_BLOCO VARCHAR(16000) CHARACTER SET NONE;
BEGIN
    FOR SELECT DISTINCT BLOCO FROM PRODUTO_BUSCA_PENDENTE INTO :BLOCO DO
    BEGIN
        DELETE FROM PRODUTO_BUSCA_PENDENTE WHERE BLOCO = :BLOCO;
        TEXTO_BLOCO = (SELECT LIST(TEXTO, ASCII_CHAR(2)) FROM PRODUTO_BUSCA
                       WHERE ID_PRODUTO BETWEEN :BLOCO * 64 AND :BLOCO * 64 + 63);
        IF (TEXTO_BLOCO IS NULL) THEN
            DELETE FROM PRODUTO_BUSCA_BLOCO WHERE BLOCO = :BLOCO;
        ELSE
            UPDATE OR INSERT INTO PRODUTO_BUSCA_BLOCO (BLOCO, TEXTO) VALUES (:BLOCO, :TEXTO_BLOCO)
                MATCHING (BLOCO);
    END
END^

SET TERM ; ^
