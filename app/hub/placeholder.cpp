// TODO: delete with the first source of this folder
