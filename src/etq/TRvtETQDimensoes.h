#pragma once

// Label geometry in the writer's unit; -1 means "not set".
class TRvtETQDimensoes final
{
public:
    int Largura() const { return fLargura; }
    void setLargura(int valor) { fLargura = valor; }
    int Altura() const { return fAltura; }
    void setAltura(int valor) { fAltura = valor; }
    int EspacoEsquerda() const { return fEspacoEsquerda; }
    void setEspacoEsquerda(int valor) { fEspacoEsquerda = valor; }
    int EspacoEntreEtiquetas() const { return fEspacoEntreEtiquetas; }
    void setEspacoEntreEtiquetas(int valor) { fEspacoEntreEtiquetas = valor; }

    void Clear() { fAltura = fEspacoEsquerda = fEspacoEntreEtiquetas = fLargura = -1; }

private:
    int fAltura = -1;
    int fEspacoEsquerda = -1;
    int fEspacoEntreEtiquetas = -1;
    int fLargura = -1;
};
