#pragma once

class Form;

// Drawing files: saving, loading and importing a bitmap.
class Files
{
public:
    explicit Files(Form& form) : f(form) {}
    void connect();

private:
    Form& f;
};
